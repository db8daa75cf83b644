/*
 * Signs a user in by the three steps of OAuth 1.0a and reports the end through onEnd_. Start asks
 * for a request token, AskForConsent opens the window on the service's page, OnNavigation waits
 * there for the callback address, and TakeAccessToken turns the last answer into an account. The
 * current step is kept in leg_, and callbacks from the window count only during Consent. Every
 * change of step goes through GoTo, which closes the window on the way out of Consent.
 */
#include "platform/native/twitter_sign_in.h"

#include <QUrlQuery>

#include <utility>

namespace tallyvane {
namespace {

// An item that is missing gives an empty string, the same as one without a value.
std::string Field(const QUrlQuery& form, const QString& name) {
    return form.queryItemValue(name, QUrl::FullyDecoded).toStdString();
}

QUrlQuery FormOf(const QByteArray& body) { return QUrlQuery{QString::fromUtf8(body)}; }

// Serves both exchanges, whose answers are form-encoded: "oauth_token=a&oauth_token_secret=b"
// gives the key "a" and the secret "b". With either half missing it fails.
Result<OAuthToken> TokenOf(const Result<QByteArray>& answer) {
    if (!answer) return Failure{answer.Reason()};
    const QUrlQuery form = FormOf(*answer);
    OAuthToken token{.key = Field(form, "oauth_token"), .secret = Field(form, "oauth_token_secret")};
    if (token.key.empty() || token.secret.empty()) return Failure{"The service sent no token"};
    return token;
}

// A web view adds a "/" to an address that has no path.
bool IsSamePage(const QUrl& one, const QUrl& other) {
    // An address that ends in "/done/?denied=a" is the same page as one that ends in "/done".
    const auto page = [](const QUrl& url) {
        const QString text = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
        return text.endsWith('/') ? text.chopped(1) : text;
    };
    return page(one) == page(other);
}

}  // namespace

TwitterSignIn::TwitterSignIn(TwitterConnection& connection, const std::string& callbackUrl, Alerts& alerts,
                             SignInWindow& window, OnEnd onEnd)
    : connection_(connection),
      callbackUrl_(QString::fromStdString(callbackUrl)),
      alerts_(alerts),
      window_(window),
      onEnd_(std::move(onEnd)) {}

TwitterSignIn::~TwitterSignIn() { GoTo(Leg::None); }

void TwitterSignIn::Start() {
    if (leg_ != Leg::None) return;
    if (!connection_.HasKeys()) return Fail("This copy of Tallyvane was built without Twitter keys");

    // Set before the request goes out, so that a second Start is ignored from here on.
    GoTo(Leg::RequestToken);
    connection_.Exchange("oauth/request_token", {}, {{"oauth_callback", callbackUrl_}},
                         [this](const auto& answer) { AskForConsent(answer); });
}

void TwitterSignIn::AskForConsent(const Result<QByteArray>& answer) {
    const auto token = TokenOf(answer);
    if (!token) return Fail(token.Reason());

    // Kept for two later uses: to recognize the callback as ours and to sign the last exchange.
    requestToken_ = *token;
    // Must come before the window opens, since both of its callbacks do nothing outside this leg.
    GoTo(Leg::Consent);
    const QUrl page = connection_.Address("oauth/authorize?oauth_token=" +
                                          QByteArray::fromStdString(token->key).toPercentEncoding());
    window_.Open(
        page.toEncoded().toStdString(),
        {.onNavigation = [this](const std::string& url) { OnNavigation(QString::fromStdString(url)); },
         .onCancel =
             [this] {
                 // GoTo changes the leg before it closes the window, so a cancel that arrives
                 // because of the closing does not end the sign-in a second time.
                 if (leg_ == Leg::Consent) End(std::nullopt);
             }});
}

// Any page can send the window to the callback address. Only our own request token makes it count.
void TwitterSignIn::OnNavigation(const QUrl& url) {
    if (leg_ != Leg::Consent || !IsSamePage(url, callbackUrl_)) return;
    const QUrlQuery query{url};
    if (Field(query, "denied") == requestToken_.key) return End(std::nullopt);
    if (Field(query, "oauth_token") != requestToken_.key) return;

    // Closes the window and makes a repeated visit to the callback address count for nothing, so
    // the verifier is sent once.
    GoTo(Leg::AccessToken);
    connection_.Exchange("oauth/access_token", requestToken_,
                         {{"oauth_verifier", QString::fromStdString(Field(query, "oauth_verifier"))}},
                         [this](const auto& answer) { TakeAccessToken(answer); });
}

void TwitterSignIn::TakeAccessToken(const Result<QByteArray>& answer) {
    const auto token = TokenOf(answer);
    if (!token) return Fail(token.Reason());
    End(TwitterAccount{.screenName = Field(FormOf(*answer), "screen_name"), .token = *token});
}

void TwitterSignIn::GoTo(Leg leg) {
    // The exchange stores the new leg first and yields the old one for the comparison.
    if (std::exchange(leg_, leg) == Leg::Consent) window_.Close();
}

void TwitterSignIn::Fail(const std::string& reason) {
    alerts_.Tell("Unable to log in to Twitter: " + reason);
    End(std::nullopt);
}

void TwitterSignIn::End(const std::optional<TwitterAccount>& account) {
    // The leg is reset before the callback runs, so the callback can call Start again.
    GoTo(Leg::None);
    onEnd_(account);
}

}  // namespace tallyvane
