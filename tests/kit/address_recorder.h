// The web addresses the window hands to the desktop's opener, recorded
// instead of opened in a browser.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class TForm1;

// Takes http and https addresses in place of the desktop's opener for as
// long as it lives.
class TAddressRecorder : public QObject {
    Q_OBJECT
public:
    TAddressRecorder();
    ~TAddressRecorder() override;
    QStringList Opened;  // fully encoded, in the order they came
    // Runs as each address arrives, while the window still waits for the
    // opener: the moment to look at what the window shows meanwhile.
    std::function<void(const QString& address)> OnOpen;

public slots:
    void Open(const QUrl& url);
};

// "http://" + the label's caption: what a click on LabDorvan opens.
QString LabDorvanAddress(const TForm1& form);
// What a click on the logo opens.
QString LogoAddress();
