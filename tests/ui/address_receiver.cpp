/*
 * While an object lives, it is the desktop's handler for http addresses, and it records each one
 * opened together with both links' cursors at that moment. The destructor removes the handler, so
 * no later address reaches a destroyed object.
 */
#include "tests/ui/address_receiver.h"

#include <QDesktopServices>

#include "ui/layout.h"

AddressReceiver::AddressReceiver(const TForm1& form) : form_(form) {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
}

AddressReceiver::~AddressReceiver() { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

std::vector<QString> AddressReceiver::Addresses() const {
    std::vector<QString> addresses;
    for (const Opened& o : opened) addresses.push_back(o.Address);
    return addresses;
}

void AddressReceiver::Open(const QUrl& url) {
    opened.push_back({url.toString(), form_.LabDorvan->Cursor(), form_.Kavro_logo->Cursor()});
}

QString WebAddressOf(const TForm1& form) { return "http://" + form.LabDorvan->Caption(); }

// Builds the expected address from the window's own host constant.
QString LogoAddress() { return QStringLiteral("http://%1/joomla/page").arg(QLatin1String(LogoLinkHost)); }
