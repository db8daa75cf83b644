/*
 * Shows which account is logged in, signs it in and out, and holds the hashtag until it is stored.
 * A login runs in steps, each started by the answer to the one before: SignIn, FetchUser, ShowUser
 * and then the profile picture. The view follows shownUser_, which may have changed by the time an
 * answer arrives, so the handlers check it again.
 */
#include "screens/options/twitter_tab.h"

#include <QImage>

#include "core/settings.h"
#include "platform/alerts.h"
#include "platform/twitter.h"
#include "screens/qt_text.h"
#include "screens/scene.h"

namespace tallyvane {

TwitterTab::TwitterTab(const Services& services)
    : services_(services), hashTag_(ToQt(services.settings.gLeagueOptions.DefaultHashTag)) {}

QString TwitterTab::accountText() const { return shownUser_ ? ToQt("logged in as @" + *shownUser_) : ""; }

void TwitterTab::ShowStoredUser() {
    const std::string screenName = services_.twitter.ScreenName().value_or("");
    // A missing name and an empty one both mean that there is no account to show.
    if (!screenName.empty()) ShowUser(screenName);
}

void TwitterTab::login() {
    ShowStoredUser();
    if (isLoggedIn()) return;
    // Has its own guard, since the tab may be destroyed between the sign-in and this answer.
    const auto showUser = WhileAlive(this, [this](const std::string& screenName) { ShowUser(screenName); });
    services_.twitter.SignIn(WhileAlive(this, [this, showUser] { services_.twitter.FetchUser(showUser); }));
}

void TwitterTab::ShowUser(const std::string& screenName) {
    if (isLoggedIn()) return;
    shownUser_ = screenName;
    emit changed();
    services_.twitter.FetchProfilePicture(
        WhileAlive(this, [this](const std::string& imageBytes) { ShowPicture(imageBytes); }));
}

// The view tells the picture's format from its bytes.
void TwitterTab::ShowPicture(const std::string& imageBytes) {
    const QByteArray bytes = QByteArray::fromStdString(imageBytes);
    // Drops a picture that arrives after logout or that Qt cannot decode.
    if (!isLoggedIn() || QImage::fromData(bytes).isNull()) return;
    picture_ = QUrl::fromEncoded("data:application/octet-stream;base64," + bytes.toBase64());
    emit changed();
}

void TwitterTab::logout() {
    if (!isLoggedIn()) return;
    services_.twitter.SignOut();
    shownUser_.reset();
    // Otherwise the next account would show this picture until its own arrived.
    picture_.clear();
    emit changed();
}

void TwitterTab::askToLogout() {
    // The place of "Yes" in buttons, counted from 0; the two must change together.
    constexpr int kYes = 1;
    services_.alerts.Show({
        .title = "Log out?",
        .message = "Are you sure you want to log out as @" + shownUser_.value_or("") + "?",
        .buttons = {"No", "Yes"},
        .onAnswer = WhileAlive(this,
                               [this](int button) {
                                   if (button == kYes) logout();
                               }),
    });
}

void TwitterTab::storeHashTag() { services_.settings.gLeagueOptions.DefaultHashTag = hashTag_.toStdString(); }

}  // namespace tallyvane
