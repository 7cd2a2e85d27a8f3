// A main window for tests: built-in pictures, a counting clipboard sink and
// recorded error reports instead of message boxes, and recorded addresses
// instead of a browser.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "ui/pictures.h"
#include "ui/tform1.h"

// The program's pictures, decoded once for all tests of a process.
const TPictures& BuiltInPictures();

struct TFormUnderTest {
    TFormUnderTest();
    TForm1 Form;
    int ClipboardImages = 0;
    QStringList Errors;
};

// Takes http and https addresses in place of the desktop's opener.
class TAddressRecorder : public QObject {
    Q_OBJECT
public:
    TAddressRecorder();
    ~TAddressRecorder() override;
    QStringList Opened;

public slots:
    void Open(const QUrl& url);
};

// A left click (press and release) at a client point, through Qt's routing.
void ClickClient(TForm1& form, QPoint client, Qt::MouseButton button = Qt::LeftButton);
// A click on a pixel of the triangle picture.
void ClickPicture(TForm1& form, QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
// Window position of a client point, wherever the view is scrolled.
QPointF WindowPointOf(const TForm1& form, QPointF client);

// "http://" + the label's caption: what a click on LabDorvan opens.
QString LabDorvanAddress(const TForm1& form);
// What a click on the logo opens.
QString LogoAddress();
