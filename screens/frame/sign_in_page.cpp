#include "screens/frame/sign_in_page.h"

#include "screens/qt_text.h"

namespace tallyvane {

void SignInPage::Open(const std::string& url, Listener listener) {
    url_ = QUrl(ToQt(url));
    listener_ = std::move(listener);
    emit changed();
}

void SignInPage::Close() {
    url_.clear();
    listener_ = {};
    emit changed();
}

// The listener may close the page, which must not happen inside one of the web view's own signals.
void SignInPage::navigated(const QUrl& url) {
    const auto tell = [this, url] {
        if (const auto onNavigation = listener_.onNavigation) onNavigation(url.toEncoded().toStdString());
    };
    QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
}

void SignInPage::cancel() {
    const auto onCancel = listener_.onCancel;
    Close();
    if (onCancel) onCancel();
}

}  // namespace tallyvane
