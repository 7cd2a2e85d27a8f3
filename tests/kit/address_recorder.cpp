/*
 * Takes over the http and https handlers of QDesktopServices while the recorder lives, and builds
 * the addresses that clicks on the label and the logo are expected to produce.
 */
#include "tests/kit/address_recorder.h"

#include <QDesktopServices>

#include "ui/layout.h"
#include "ui/tform1.h"

TAddressRecorder::TAddressRecorder() {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
}

TAddressRecorder::~TAddressRecorder() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TAddressRecorder::Open(const QUrl& url) {
    // Stored first, so OnOpen already finds the address in Opened.
    Opened << url.toString(QUrl::FullyEncoded);
    if (OnOpen) OnOpen(Opened.back());
}

QString LabDorvanAddress(const TForm1& form) {
    return QStringLiteral("http://") + form.LabDorvan->Caption();
}

QString LogoAddress() {
    return QStringLiteral("http://%1/joomla/page").arg(QString::fromLatin1(LogoLinkHost));
}
