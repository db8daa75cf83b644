/*
 * Plays sign-in and tweets against a local server, with a recording window in place of a real one.
 * A sign-in runs from the window's page to the callback address found in it, which is then
 * reported to the listener as a navigation. The client is rebuilt over the same folder to show
 * what lasts beyond a run. Answers come through the event loop, so tests wait for them, and an
 * alert that no test takes away fails at the end.
 */
#include <gmock/gmock.h>

#include <QString>

#include <memory>

#include "core/settings.h"
#include "platform/native/curl_http_client.h"
#include "platform/native/oauth_twitter_client.h"
#include "tests/native/event_loop_test.h"
#include "tests/support/servers.h"

namespace tallyvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Tweet = TwitterServer::Tweet;

// Closing leaves the page and the listener in place, so a test can still use them afterwards. The
// count shows whether a second window was opened.
struct Window final : SignInWindow {
    void Open(const std::string& url, Listener newListener) override {
        page = url;
        listener = std::move(newListener);
        isOpen = true;
        ++openings;
    }
    void Close() override { isOpen = false; }

    std::string page;
    Listener listener;
    bool isOpen = false;
    int openings = 0;
};

// The text is part of the picture's bytes, so a tweet that goes out with another's picture does
// not compare equal.
std::string PictureFor(const std::string& text) { return "\x89PNG\r\n\x1a\n" + text; }
Tweet TweetOf(const std::string& text) { return {text, PictureFor(text)}; }

class TwitterTest : public EventLoopTest {
protected:
    TwitterTest() { Restart(); }

    void Restart(std::chrono::milliseconds patience = kNetworkPatience) {
        // The new client gets the current build_, so a test changes the settings first and then
        // restarts.
        twitter_ = std::make_unique<OAuthTwitterClient>(build_, documents_, alerts_, window_, patience);
    }

    // Where the page in the window leads once the user has consented.
    std::string Callback() {
        EXPECT_TRUE(Eventually([this] { return window_.isOpen; }));
        const std::string page = *CurlHttpClient{}.Get(window_.page);
        return QString::fromStdString(page)
            .section("url=", 1)
            .section('"', 0, 0)
            .replace("&amp;", "&")
            .toStdString();
    }

    void Consent() {
        const std::string callback = Callback();
        window_.listener.onNavigation(callback);
        window_.listener.onNavigation(callback);  // a web view reports both the start and the end of a load
    }

    void SignIn() {
        bool signedIn = false;
        twitter_->SignIn([&] { signedIn = true; });
        Consent();
        ASSERT_TRUE(Eventually([&] { return signedIn; }));
    }

    void Post(const std::string& text) {
        // The same file is overwritten for each tweet, so the client has to take in the picture
        // before Post returns.
        ASSERT_TRUE(documents_.Write("score.png", PictureFor(text)));
        twitter_->Post(text, "score.png");
    }

    std::vector<Tweet> AwaitTweets(size_t count) {
        // Waits for at least so many but returns all there are, so one tweet too many is noticed.
        EXPECT_TRUE(Eventually([&] { return server_.Tweets().size() >= count; }));
        return server_.Tweets();
    }

    TwitterServer server_;
    BuildSettings build_ = server_.Serving({.scramblerShift = 7});
    TemporaryFolder home_;
    Folder documents_{home_.Path()};
    Window window_;
    // Last of the members, so that it is destroyed before the window and the folder that it was
    // given.
    std::unique_ptr<OAuthTwitterClient> twitter_;
};

TEST_F(TwitterTest, KeepsTheSignInPrivatelyUntilSignedOut) {
    EXPECT_FALSE(twitter_->ScreenName());
    SignIn();
    EXPECT_FALSE(window_.isOpen);

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(*documents_.PathOf(kTwitterSignInFile)).permissions(),
              perms::owner_read | perms::owner_write);
    // Neither secret may stand in the file as readable text.
    EXPECT_THAT(*documents_.Read(kTwitterSignInFile), Not(HasSubstr(TwitterServer::kAccessToken)));
    EXPECT_THAT(*documents_.Read(kTwitterSignInFile), Not(HasSubstr(TwitterServer::kAccessSecret)));

    // From here the sign-in can only come from the file.
    Restart();
    EXPECT_EQ(twitter_->ScreenName(), TwitterServer::kScreenName);
    std::string user;
    std::string picture;
    twitter_->FetchUser([&](const std::string& name) { user = name; });
    twitter_->FetchProfilePicture([&](const std::string& bytes) { picture = bytes; });
    ASSERT_TRUE(Eventually([&] { return !user.empty() && !picture.empty(); }));
    EXPECT_EQ(user, TwitterServer::kScreenName);
    EXPECT_THAT(picture, StartsWith("\x89PNG"));

    twitter_->SignOut();
    EXPECT_FALSE(twitter_->ScreenName());
    // Shows that signing out has also undone what was stored, not just what was in memory.
    Restart();
    EXPECT_FALSE(twitter_->ScreenName());

    // A token that is a number and not a text has to count as not signed in.
    ASSERT_TRUE(documents_.Write(kTwitterSignInFile, R"({"screenName": "a", "token": 1})"));
    Restart();
    EXPECT_FALSE(twitter_->ScreenName());
}

TEST_F(TwitterTest, TweetsWaitForOneSignInAndGoOutInOrderEachWithItsPicture) {
    const std::string first = "19:5.7 Peñas & \"Co\": 3, A+B 100%: 2, #TallyvaneApp";
    Post(first);
    Post("second");
    ASSERT_TRUE(Eventually([this] { return window_.isOpen; }));
    // This one arrives while the window is already open and must join the queue without opening
    // another.
    Post("third");
    Consent();

    EXPECT_THAT(AwaitTweets(3), ElementsAre(TweetOf(first), TweetOf("second"), TweetOf("third")));
    EXPECT_EQ(window_.openings, 1);
}

TEST_F(TwitterTest, TakesOnlyTheCallbackWithItsOwnRequestToken) {
    twitter_->SignIn([] {});
    const std::string callback = Callback();
    const std::string query = callback.substr(callback.find('?'));
    const std::string& address = build_.twitterCallBackURL;

    // The first two have the right address with a foreign token, the third has no token, and the
    // next two carry the right token to a wrong address. The last is the sign-in page itself.
    const std::vector<std::string> others{address + "?oauth_token=other&oauth_verifier=1",
                                          address + "?denied=other",
                                          address,
                                          address + "-not" + query,
                                          "http://example.org/callback" + query,
                                          window_.page};
    for (const std::string& url : others) {
        window_.listener.onNavigation(url);
        EXPECT_TRUE(window_.isOpen) << url;
    }
    // The wrong addresses must not have used up the request: the right one still signs in.
    window_.listener.onNavigation(callback);
    EXPECT_TRUE(Eventually([this] { return twitter_->ScreenName().has_value(); }));
}

TEST_F(TwitterTest, DecliningDropsWhatWaitedWithoutAnAlert) {
    Post("cancelled");
    ASSERT_TRUE(Eventually([this] { return window_.isOpen; }));
    window_.listener.onCancel();
    EXPECT_FALSE(window_.isOpen);

    Post("denied");
    ASSERT_TRUE(Eventually([this] { return window_.isOpen; }));
    // The page's address holds the request token after its first "=", so this makes "?denied="
    // followed by that token.
    window_.listener.onNavigation(build_.twitterCallBackURL + "?denied" +
                                  window_.page.substr(window_.page.find('=')));
    EXPECT_FALSE(window_.isOpen);

    // A new sign-in follows, and only this tweet may come out: the two dropped ones must not
    // return with it.
    Post("wanted");
    Consent();
    EXPECT_THAT(AwaitTweets(1), ElementsAre(TweetOf("wanted")));
}

TEST_F(TwitterTest, SigningOutDropsWhatIsUnderWay) {
    SignIn();
    Post("under way");
    Post("waiting");
    // An answer that comes after signing out must not reach its callback.
    twitter_->FetchUser([](const std::string&) { ADD_FAILURE(); });
    twitter_->SignOut();

    Post("afterwards");
    Consent();
    EXPECT_THAT(AwaitTweets(1), ElementsAre(TweetOf("afterwards")));
}

TEST_F(TwitterTest, AFailedTweetIsToldOfAndHoldsUpNoOther) {
    SignIn();
    // The picture does not exist, so this one fails before the text matters.
    twitter_->Post("no picture", "missing.png");
    EXPECT_THAT(NextAlert(), StartsWith("Unable to post the tweet: "));

    // The server refuses the second "twice" as a repeat, and "last" behind it still has to go out.
    for (const char* text : {"twice", "twice", "last"}) Post(text);
    EXPECT_EQ(NextAlert(), "Unable to post the tweet: You have said that before (403)");
    EXPECT_THAT(AwaitTweets(2), ElementsAre(TweetOf("twice"), TweetOf("last")));

    const SilentServer silent;
    build_.twitterBaseURL = "http://" + silent.Host();
    // The stored sign-in is still there, so the tweet goes straight to the silent server, with
    // only 200 ms to wait.
    Restart(200ms);
    Post("unheard");
    EXPECT_EQ(NextAlert(), "Unable to post the tweet: The service does not answer");
}

TEST_F(TwitterTest, AFailedSignInIsToldOfAndOpensNoWindow) {
    const WebServer impostor{WebServer::kSelfSigned};
    const struct {
        std::string BuildSettings::*setting;
        std::string value;
        const char* reason;
    } cases[] = {
        {&BuildSettings::twitterConsumerKey, "", "built without Twitter keys"},
        {&BuildSettings::twitterConsumerSecret, "wrong", "Unauthorized (401)"},
        {&BuildSettings::twitterBaseURL, "http://" + DeadHost(), "refused"},
        {&BuildSettings::twitterBaseURL, impostor.Url(), "SSL handshake failed"},
    };
    for (const auto& failure : cases) {
        // Sets the server's values again, so that one setting at a time is wrong.
        build_ = server_.Serving(build_);
        build_.*failure.setting = failure.value;
        Restart();
        // The second attempt shows that a failed sign-in does not block the next and is told of
        // again.
        for (int attempt = 0; attempt < 2; ++attempt) {
            twitter_->SignIn([] { ADD_FAILURE(); });
            EXPECT_THAT(NextAlert(), HasSubstr(failure.reason));
        }
    }
    EXPECT_EQ(window_.openings, 0);
}

}  // namespace
}  // namespace tallyvane
