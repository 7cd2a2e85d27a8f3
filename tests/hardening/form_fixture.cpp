/*
 * Sets up forms whose clipboard images and errors are recorded, diverts web addresses to a
 * recorder, and clicks on forms. A click on a picture pixel becomes a client point, then a window
 * point, and goes to the mouse driver. The form must have been shown first, because its
 * windowHandle() is null before that.
 */
#include "form_fixture.h"

#include <QDesktopServices>

#include "mouse_driver.h"
#include "ui/layout.h"

const TPictures& BuiltInPictures() {
    static const TPictures pictures = LoadPictures();
    return pictures;
}

TFormUnderTest::TFormUnderTest() : Form(BuiltInPictures()) {
    // Both callbacks hold this fixture's address, so it must stay where it was built.
    Form.ClipboardSink = [this](const QImage&) { ++ClipboardImages; };
    Form.ErrorReporter = [this](const QString& text) { Errors << text; };
}

TAddressRecorder::TAddressRecorder() {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
}

TAddressRecorder::~TAddressRecorder() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TAddressRecorder::Open(const QUrl& url) { Opened << url.toString(QUrl::FullyEncoded); }

QString LabDorvanAddress(const TForm1& form) {
    return QStringLiteral("http://") + form.LabDorvan->Caption();
}

QString LogoAddress() {
    return QStringLiteral("http://%1/joomla/page").arg(QString::fromLatin1(LogoLinkHost));
}

QPointF WindowPointOf(const TForm1& form, QPointF client) {
    // The mapping includes scrolling: with the client area at (0,-30), client point (10,50)
    // becomes (10,20).
    return client + QPointF(form.ClientArea()->mapTo(&form, QPoint(0, 0)));
}

void ClickClient(TForm1& form, QPoint client, Qt::MouseButton button) {
    TMouseDriver driver(form.windowHandle());
    const QPointF at = WindowPointOf(form, client);
    driver.Press(at, button, Qt::NoModifier);
    driver.Release(at, button, Qt::NoModifier);
}

void ClickPicture(TForm1& form, QPoint pixel, Qt::MouseButton button) {
    ClickClient(form, form.Image1->pos() + pixel, button);
}
