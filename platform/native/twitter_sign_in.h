#pragma once

#include <QUrl>

#include <functional>
#include <optional>
#include <string>

#include "platform/alerts.h"
#include "platform/native/twitter_account.h"
#include "platform/native/twitter_connection.h"
#include "platform/twitter.h"

namespace tallyvane {

// The three legs of signing in: a request token, the user's consent in the window, the access token.
class TwitterSignIn {
public:
    // Without an account when the user declined, or after a failure, of which an alert has told.
    using OnEnd = std::function<void(const std::optional<TwitterAccount>& account)>;

    TwitterSignIn(TwitterConnection& connection, const std::string& callbackUrl, Alerts& alerts,
                  SignInWindow& window, OnEnd onEnd);
    TwitterSignIn(const TwitterSignIn&) = delete;
    TwitterSignIn& operator=(const TwitterSignIn&) = delete;
    ~TwitterSignIn();

    // Does nothing while a sign-in is under way.
    void Start();

private:
    enum class Leg { None, RequestToken, Consent, AccessToken };

    void AskForConsent(const Result<QByteArray>& answer);
    void OnNavigation(const QUrl& url);
    void TakeAccessToken(const Result<QByteArray>& answer);
    void GoTo(Leg leg);
    void Fail(const std::string& reason);
    void End(const std::optional<TwitterAccount>& account);

    TwitterConnection& connection_;
    QString callbackUrl_;
    Alerts& alerts_;
    SignInWindow& window_;
    OnEnd onEnd_;
    Leg leg_ = Leg::None;
    OAuthToken requestToken_;
};

}  // namespace tallyvane
