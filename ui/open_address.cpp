#include "ui/open_address.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

void OpenAddress(const std::string& address) {
#ifdef _WIN32
    ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW);
#else
    // Qt starts the desktop opener (xdg-open) directly, with the address as
    // its only argument.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(address), QUrl::TolerantMode));
#endif
}
