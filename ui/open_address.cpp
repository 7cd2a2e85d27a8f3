#include "ui/open_address.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <QByteArray>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#endif

#ifndef _WIN32
namespace {

#ifdef __APPLE__
const char* const kOpener = "open";
#else
const char* const kOpener = "xdg-open";
#endif

}  // namespace
#endif

void OpenAddress(const std::string& address) {
#ifdef _WIN32
    ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW);
#else
    // Qt hands its opener the address as one argument, never through a shell,
    // but re-encoded, and it silently drops an address it cannot parse (a host
    // with blanks or shell characters). So Qt, with the application's URL
    // handlers and its choice of opener, takes only the addresses it passes on
    // unchanged; any other goes to the desktop's opener directly, as exactly
    // one argument, without a shell.
    const QUrl url(QString::fromLatin1(address), QUrl::TolerantMode);
    if (url.isValid() && url.toEncoded() == QByteArray::fromStdString(address)) {
        QDesktopServices::openUrl(url);
    } else {
        QProcess::startDetached(QString::fromLatin1(kOpener), {QString::fromLatin1(address)});
    }
#endif
}
