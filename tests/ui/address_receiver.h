// Takes the addresses that a window asks the desktop to open, in place of a
// browser, and notes the two links' pointers at that moment.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <vector>

#include "ui/tform1.h"

class AddressReceiver : public QObject {
    Q_OBJECT
public:
    explicit AddressReceiver(const TForm1& form);
    ~AddressReceiver() override;

    struct Opened {
        QString Address;
        Qt::CursorShape LabelCursor;
        Qt::CursorShape LogoCursor;
    };
    std::vector<Opened> opened;

    std::vector<QString> Addresses() const;

public slots:
    void Open(const QUrl& url);

private:
    const TForm1& form_;
};

// What a click on the web-address label opens, and what one on the logo opens.
QString WebAddressOf(const TForm1& form);
QString LogoAddress();
