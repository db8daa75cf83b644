#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/build_settings.h"
#include "core/folder.h"
#include "platform/alerts.h"
#include "platform/native/patience.h"
#include "platform/native/twitter_account.h"
#include "platform/native/twitter_connection.h"
#include "platform/native/twitter_sign_in.h"
#include "platform/twitter.h"

namespace tallyvane {

// Tweets go out one at a time, in the order of their posting. One that fails is not tried again: by then
// its score is old news.
class OAuthTwitterClient final : public TwitterClient {
public:
    OAuthTwitterClient(const BuildSettings& build, Folder documents, Alerts& alerts, SignInWindow& window,
                       std::chrono::milliseconds patience = kNetworkPatience);

    std::optional<std::string> ScreenName() const override;
    void SignIn(std::function<void()> onSignedIn) override;
    void SignOut() override;
    void FetchUser(std::function<void(const std::string& screenName)> onUser) override;
    void FetchProfilePicture(std::function<void(const std::string& imageBytes)> onPicture) override;
    void Post(const std::string& text, const std::string& pictureFileName) override;

private:
    struct Tweet {
        QString text;
        QByteArray png;
    };

    void OnSignInEnded(const std::optional<TwitterAccount>& account);
    void FetchProfile(std::function<void(const QJsonObject& profile)> onProfile);
    void Enqueue(Tweet tweet);
    void SendPicture();
    void SendText(const Result<QString>& pictureId);
    void FinishTweet(const Result<QString>& tweetId);

    Folder documents_;
    int scramblerShift_;
    Alerts& alerts_;
    std::optional<TwitterAccount> account_;
    std::vector<std::function<void()>> awaitingSignIn_;
    std::deque<Tweet> tweets_;  // the first is under way; empty while nobody is signed in
    TwitterConnection connection_;
    TwitterSignIn signIn_;
};

}  // namespace tallyvane
