/*
 * Keeps the user's Twitter sign-in and uses it to fetch the profile and to post tweets with a
 * picture. Work that needs an account goes through SignIn, which runs it at once or holds it until
 * OnSignInEnded. Each tweet then passes from Enqueue through SendPicture and SendText to
 * FinishTweet, which starts the next. The answers arrive later through callbacks that use account_
 * and the front of tweets_, so both must stay in place while a tweet is under way.
 */
#include "platform/native/oauth_twitter_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

#include "core/settings.h"

namespace tallyvane {
namespace {

constexpr const char* kCannotPost = "Unable to post the tweet: ";
constexpr const char* kCannotFetchProfile = "Unable to get your Twitter profile: ";

// A user, a picture or a tweet. The service can answer with status 200 and nothing but errors.
Result<QJsonObject> RecordOf(const Result<QByteArray>& answer) {
    if (!answer) return Failure{answer.Reason()};
    // Text that is not JSON, or has no "data" object, gives an empty record here and fails the
    // test for an id below.
    QJsonObject record = QJsonDocument::fromJson(*answer)["data"].toObject();
    if (!record.value("id").isString()) return Failure{"The service's answer was not understood"};
    return record;
}

Result<QString> IdOf(const Result<QByteArray>& answer) {
    const auto record = RecordOf(answer);
    if (!record) return Failure{record.Reason()};
    return record->value("id").toString();
}

}  // namespace

// The members are initialised in the order of their declaration. The folder and the shift have to
// come before account_, which is read from the file with their help.
OAuthTwitterClient::OAuthTwitterClient(const BuildSettings& build, Folder documents, Alerts& alerts,
                                       SignInWindow& window, std::chrono::milliseconds patience)
    : documents_(std::move(documents)),
      scramblerShift_(build.scramblerShift),
      alerts_(alerts),
      account_(ReadTwitterAccount(documents_, scramblerShift_)),
      connection_(build, patience),
      signIn_(connection_, build.twitterCallBackURL, alerts, window,
              [this](const auto& account) { OnSignInEnded(account); }) {}

std::optional<std::string> OAuthTwitterClient::ScreenName() const {
    if (!account_) return std::nullopt;
    return account_->screenName;
}

void OAuthTwitterClient::SignIn(std::function<void()> onSignedIn) {
    if (account_) return onSignedIn();
    // Several actions can wait for the same sign-in; they run in the order they were added.
    awaitingSignIn_.push_back(std::move(onSignedIn));
    signIn_.Start();
}

void OAuthTwitterClient::OnSignInEnded(const std::optional<TwitterAccount>& account) {
    // The list is emptied before any action runs, so one that signs out and calls SignIn again
    // adds to a new list, not to the one being walked. If the sign-in failed, the waiting actions
    // are dropped.
    const auto waiting = std::exchange(awaitingSignIn_, {});
    if (!account) return;

    // Set before the file is written: if writing fails, the user is still signed in until the app
    // ends.
    account_ = account;
    if (const auto kept = WriteTwitterAccount(*account, documents_, scramblerShift_); !kept) {
        alerts_.Tell("You will have to log in to Twitter again next time: " + kept.Reason());
    }
    for (const auto& action : waiting) {
        if (account_) action();  // an earlier one may have signed out
    }
}

void OAuthTwitterClient::SignOut() {
    if (!account_) return;
    // The requests go first, because their callbacks would use the tweets and the account that are
    // cleared next.
    connection_.CancelAll();
    tweets_.clear();
    account_.reset();
    if (const auto removed = documents_.Remove(kTwitterSignInFile); !removed) {
        alerts_.Tell("Unable to forget your Twitter login: " + removed.Reason());
    }
}

void OAuthTwitterClient::FetchUser(std::function<void(const std::string&)> onUser) {
    FetchProfile([answer = std::move(onUser)](const QJsonObject& profile) {
        answer(profile["username"].toString().toStdString());
    });
}

void OAuthTwitterClient::FetchProfilePicture(std::function<void(const std::string&)> onPicture) {
    FetchProfile([this, answer = std::move(onPicture)](const QJsonObject& profile) {
        const QUrl url{profile["profile_image_url"].toString()};
        // An address with another scheme, or with none, is passed over: there is no alert, and
        // onPicture is not called.
        if (url.scheme() != "https" && url.scheme() != "http") return;
        connection_.Download(url, [this, answer](const Result<QByteArray>& picture) {
            if (!picture) return alerts_.Tell(kCannotFetchProfile + picture.Reason());
            answer(picture->toStdString());
        });
    });
}

void OAuthTwitterClient::FetchProfile(std::function<void(const QJsonObject&)> onProfile) {
    // Without an account no request is made, and onProfile is not called.
    if (!account_) return alerts_.Tell(kCannotFetchProfile + std::string{"You are not logged in"});
    connection_.Get("2/users/me?user.fields=profile_image_url", account_->token,
                    [this, answer = std::move(onProfile)](const Result<QByteArray>& body) {
                        const auto profile = RecordOf(body);
                        if (!profile) return alerts_.Tell(kCannotFetchProfile + profile.Reason());
                        answer(*profile);
                    });
}

void OAuthTwitterClient::Post(const std::string& text, const std::string& pictureFileName) {
    // Read now: by this tweet's turn, the next one may have replaced the file.
    const auto png = documents_.Read(pictureFileName);
    if (!png) return alerts_.Tell(kCannotPost + png.Reason());

    const Tweet tweet{.text = QString::fromStdString(text), .png = QByteArray::fromStdString(*png)};
    // The tweet is captured by value, since signing in may end long after Post has returned. If it
    // fails, the tweet is dropped.
    SignIn([this, tweet] { Enqueue(tweet); });
}

void OAuthTwitterClient::Enqueue(Tweet tweet) {
    tweets_.push_back(std::move(tweet));
    // A size of 1 means that nothing else was under way. A second tweet makes it 2 and waits until
    // FinishTweet gets to it.
    if (tweets_.size() == 1) SendPicture();
}

void OAuthTwitterClient::SendPicture() {
    // The picture goes first because the tweet refers to it by the id in this answer.
    connection_.PostPicture("2/media/upload", account_->token, tweets_.front().png,
                            [this](const auto& answer) { SendText(IdOf(answer)); });
}

void OAuthTwitterClient::SendText(const Result<QString>& pictureId) {
    // Without its picture the tweet is not sent, but it must still leave the queue so that the
    // next one can start.
    if (!pictureId) return FinishTweet(Failure{pictureId.Reason()});
    const QJsonObject tweet{{"text", tweets_.front().text},
                            {"media", QJsonObject{{"media_ids", QJsonArray{*pictureId}}}}};
    connection_.PostJson("2/tweets", account_->token, tweet,
                         [this](const auto& answer) { FinishTweet(IdOf(answer)); });
}

void OAuthTwitterClient::FinishTweet(const Result<QString>& tweetId) {
    // The finished tweet has to go before SendPicture is called, which takes whatever is at the
    // front.
    tweets_.pop_front();
    if (!tweets_.empty()) SendPicture();
    if (!tweetId) alerts_.Tell(kCannotPost + tweetId.Reason());
}

}  // namespace tallyvane
