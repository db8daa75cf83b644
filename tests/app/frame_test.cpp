/*
 * Checks what surrounds the screens: the title, the exit question, alerts, the back key, the black
 * borders, the sign-in and help pages, and the moments when settings are written. Scripts drive
 * the app, and the tests then look at files or at what its browser and device were asked to do.
 * Kill lets a test go on with a newly started app, which picks up changes to build and reads the
 * settings from disk.
 */
#include "platform/alerts.h"
#include "tests/app/app_test.h"

namespace tallyvane {
namespace {

using testing::ElementsAre;

using FrameTest = AppTest;

TEST_F(FrameTest, TheTitleShowsThePlatformsVersionAndLinksToTheMaker) {
    // The tags must appear as typed and not turn into bold text.
    build.creditsText = "by <b>us</b>";
    for (const bool android : {false, true}) {
        Kill();
        build.android = android;
        EXPECT_TRUE(Play(android ? "see Version 1.12, by <b>us</b>" : "see Version 1.8, by <b>us</b>"));
    }
    ASSERT_TRUE(Play("press " + build.makerWebAddress));
    EXPECT_THAT(App().browser.opened, ElementsAre(build.makerSiteURL));
}

TEST_F(FrameTest, CancellingTheExitAsksForTheFullScreenAgainASecondLater) {
    ASSERT_TRUE(Play(R"(
        back
        see EXIT?
        see Do you want to exit Tallyvane?
        back
        press CANCEL
        absent EXIT?
        wait 0.9)"));
    // The one request so far was there before the second ran out; cancelling adds its own only
    // when the full second has passed. The second back in the script leaves the question open, or
    // there would be no CANCEL to press.
    EXPECT_EQ(App().device.immersiveRequests, 1);
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_EQ(App().device.immersiveRequests, 2);
    EXPECT_FALSE(App().HasEnded());
}

TEST_F(FrameTest, TheSettingsAreWrittenOnSuspendAndOnExitAndNotBefore) {
    for (const char* script : {"suspend", "back\npress EXIT"}) {
        SCOPED_TRACE(script);
        ASSERT_TRUE(documents.Remove(kSettingsFile) && documents.Remove(kServerListFile));
        ASSERT_TRUE(Play("see Games"));
        // Ending the app this way is neither a suspend nor an exit, so the samples are there but
        // no settings file may be.
        Kill();
        EXPECT_TRUE(FileExists("Sample.gam", documents));
        EXPECT_FALSE(FileExists(kSettingsFile, documents));

        App().Parts().settings.gLeagueOptions.InningsPerGame = 7;
        ASSERT_TRUE(Play(script));
        // Only the exit script begins with a b; after a suspend the app runs on.
        EXPECT_EQ(App().HasEnded(), script[0] == 'b');
        EXPECT_TRUE(FileExists(kServerListFile, documents));
        Kill();
        EXPECT_EQ(App().Parts().settings.gLeagueOptions.InningsPerGame, 7);
        // The next pass must not start with an app that has already loaded the 7.
        Kill();
    }
}

TEST_F(FrameTest, AlertsWaitTheirTurnAndKeepTouchesFromTheScreen) {
    Alerts& alerts = App().Parts().alerts;
    // Third is added only when First is answered, by which time Second is waiting, so it comes
    // last.
    alerts.Ask("First?", [&] { alerts.Tell("Third"); });
    alerts.Show({.message = "Second"});
    EXPECT_FALSE(Play("press " + build.makerWebAddress));
    // The point 240 308 is where the link to the maker lies, so the tap tries to reach it through
    // the alert.
    EXPECT_TRUE(Play(R"(
        tap 240 308
        absent Second
        press Yes
        see Second
        press OK
        see Third
        press Ok
        absent Third)"));
    EXPECT_THAT(App().browser.opened, ElementsAre());
}

TEST_F(FrameTest, ARowBesideAnAlertIsStillOnShow) {
    ASSERT_TRUE(documents.Write("A.tem", ""));
    ASSERT_TRUE(Play("press Teams"));
    App().Parts().alerts.Tell(std::string(400, 'x'));
    App().Settle();
    EXPECT_TRUE(Play("see A.tem\nsee Ok"));
}

// On a phone the back key puts the keyboard away first; leaving the screen would lose what was typed.
TEST_F(FrameTest, TheBackKeyInATextFieldOnlyEndsTheEditing) {
    // Each case opens a screen, types into one of its fields and names a text that tells whether
    // the screen is still there. The first back must leave that text, the second must take it
    // away.
    const struct {
        const char* open;
        const char* typing;
        const char* stillShown;
    } cases[]{
        {"press Teams\npress New", "fill Coach: = Bob", "Roster"},
        {"press Teams\npress New\nwait 1\npress Add New Player ...", "fill Player's Name = Zoë", "Pitcher"},
        {"press Games\npress New\npress Start", "fill Location: = Park", "Game Details"},
        {"press Games\npress New\npress Start", "fill Note: = Bring bats", "Game Details"},
        {"press Options\npress Server\npress Add Server...", "fill Host: = ftp.example", "Host:"},
        {"press Options\npress Twitter", "fill Append to each tweet: = #Owls", "Append to each tweet:"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.typing);
        Kill();
        ASSERT_TRUE(Play(one.open));
        EXPECT_TRUE(Play(std::string(one.typing) + "\nback\nsee " + one.stillShown));
        EXPECT_TRUE(Play(std::string("back\nabsent ") + one.stillShown));
    }
}

TEST_F(FrameTest, TheContentIsLetterboxedAtAnySize) {
    App().Window().resize(1200, 480);
    App().Settle();
    const QImage shot = App().Shot();
    // At a height of 480 the content is 720 wide, which leaves 240 black columns on either side of
    // 1200: content runs from column 240 to 959.
    EXPECT_EQ(shot.pixelColor(239, 240), QColor("black"));
    EXPECT_NE(shot.pixelColor(240, 240), QColor("black"));
    EXPECT_NE(shot.pixelColor(959, 240), QColor("black"));
    EXPECT_EQ(shot.pixelColor(960, 240), QColor("black"));
    ASSERT_TRUE(Play("tap 240 308"));
    EXPECT_THAT(App().browser.opened, ElementsAre(build.makerSiteURL));
}

TEST_F(FrameTest, TheSignInPageReportsWhereItGoesAndCanBeCancelled) {
    auto& page = *App().Window().property("frame").value<Frame*>()->signIn();
    // The link fills most of the page's height, so that the tap at 240 160 is sure to meet it.
    ASSERT_TRUE(documents.Write("ask.html",
                                "<a href='back.html?key=a%26b' style='display: block; height: 90vh'>Allow"));
    ASSERT_TRUE(documents.Write("back.html", "Welcome"));
    const std::string site = "file://" + folder.Path().string();
    int cancelled = 0;
    const auto closeAtTheEnd = [&](const std::string& url) {
        // The address is compared with its %26 intact, as decoding it would turn one value into
        // two parameters.
        if (url == site + "/back.html?key=a%26b") page.Close();
    };

    for (const char* step : {"press Cancel", "back", "tap 240 160"}) {
        page.Open(site + "/ask.html", {closeAtTheEnd, [&] { ++cancelled; }});
        ASSERT_TRUE(Play("see Allow\nabsent Games"));
        App().Shot();  // a page takes touches once it has been drawn
        ASSERT_TRUE(Play(step));
        ASSERT_TRUE(Play("await Games\nabsent EXIT?"));
    }
    // Cancel and back each count once; the link closes the page through the first callback and
    // must not count as cancelled.
    EXPECT_EQ(cancelled, 2);
}

TEST_F(FrameTest, HelpShowsItsPageAndIsLeftOnlyByItsButton) {
    ASSERT_TRUE(Play(R"(
        press Help
        see Keeping score with Tallyvane
        back
        absent EXIT?
        press Online Videos
        press Main Menu
        absent Keeping score with Tallyvane
        press Help
        see Keeping score with Tallyvane)"));
    EXPECT_THAT(App().browser.opened, ElementsAre(build.helpVideosURL));

    // The help page is still open here, so the alert has to lie above it and take the press.
    App().Parts().alerts.Tell("Above the page");
    EXPECT_TRUE(Play("press Ok\nabsent Above the page"));
}

}  // namespace
}  // namespace tallyvane
