/*
 * Plays the opening of a game under changed league options to check that scoring obeys them and
 * that a tweet carries the right text and picture. Both tests set their options before the shared
 * start script takes them to the first pitch.
 */
#include "tests/app/app_test.h"
#include "tests/support/servers.h"

namespace tallyvane {
namespace {

// From the title screen to the first pitch of a game between the sample teams.
const std::string kStartGame = R"(
    press Games
    press New
    press Harbor Herons...
    press Mesa Foxes...
    press Start
    press Start
    tap 325 200
    press Auto Fill
    press Yes
    press Done
    tap 325 300
    press #...
    tap 290 114
    press Remove Position
)";

using OptionsInGameTest = AppTest;

TEST_F(OptionsInGameTest, TheLeaguesRulesGovernScoring) {
    // The presses take strikes from 3 to 2, balls from 4 to 3 and outs from 3 to 1, which is why
    // three balls make a walk below and one out ends the half.
    ASSERT_TRUE(Play(R"(
        press Options
        press Strikes per Out: -
        press Balls per Walk: -
        press Outs per Inning: -
        press Outs per Inning: -
        press Ok)" + kStartGame));
    EXPECT_TRUE(Play(R"(
        # Three balls
        tap 466 12
        tap 466 37
        tap 466 62
        see PC: 3, Ks: 0, BBs: 1...
        press Next
        press #...
        # Two strikes
        tap 441 12
        tap 441 37
        see PC: 5, Ks: 1, BBs: 1...
        press Next
        see 1 Outs, Advance to Next Half Inning ?)"));
}

TEST_F(OptionsInGameTest, ATweetCarriesTheScoreTheHashtagAndTheScreenWithoutWhatLedToIt) {
    const TwitterServer twitter;
    build = twitter.Serving(build);
    // With one out per half, a single batter out is enough for Next to ask about the next half
    // inning; the last tweet goes through that question with Yes.
    App().Parts().settings.gLeagueOptions.OutsPerInning = 1;
    const auto expectTweet = [&](const std::string& script, const std::string& text) {
        SCOPED_TRACE(script);
        // The picture is taken before the script opens anything, so a menu caught in the tweet
        // would differ. Converting both to RGB32 leaves only the pixels to compare.
        const QImage before = App().Shot().convertToFormat(QImage::Format_RGB32);
        const std::size_t earlier = twitter.Tweets().size();
        ASSERT_TRUE(Play(script));
        ASSERT_TRUE(App().WaitUntil([&] { return twitter.Tweets().size() > earlier; }));
        const TwitterServer::Tweet tweet = twitter.Tweets().back();
        EXPECT_EQ(tweet.text, text);
        const QImage sent = QImage::fromData(QByteArray::fromStdString(tweet.png), "PNG");
        EXPECT_TRUE(sent.convertToFormat(QImage::Format_RGB32) == before);
    };
    ASSERT_TRUE(Play("press Options\npress Twitter\nfill Append to each tweet: = #Go\npress Ok" + kStartGame +
                     "press Tweets\npress Ok"));

    // Nobody is logged in yet, so the first tweet goes by way of the sign-in page.
    expectTweet("press Tweets\npress Tweet Current Screen Now",
                "13:5.0 Mesa Foxes: 0, Harbor Herons: 0, #Go");

    ASSERT_TRUE(Play("tap 441 12\ntap 441 37\ntap 441 37\nwait 7"));
    expectTweet("press Next\npress Yes", "13:5.7 Mesa Foxes: 0, Harbor Herons: 0, #Go");
}

}  // namespace
}  // namespace tallyvane
