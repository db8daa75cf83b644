/*
 * Hands an address, read as UTF-8, to the program the desktop has set for it.
 */
#include "platform/native/desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace tallyvane {

void DesktopBrowser::Open(std::string_view url) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(url.data(), std::ssize(url))));
}

}  // namespace tallyvane
