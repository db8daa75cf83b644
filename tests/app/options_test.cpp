/*
 * Drives the options screen through its league, scoring, server and Twitter settings, and checks
 * when a change reaches the running app and when it reaches the files. The tests compare the live
 * settings with those read afresh from disk. In most of them a script makes the changes, Ok or an
 * update takes them into the live settings, and a suspend writes them out. Kill followed by
 * another script shows what outlives a restart.
 */
#include <QQuickItem>

#include "core/scrambler.h"
#include "tests/app/app_test.h"
#include "tests/support/servers.h"

namespace tallyvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Puts each repeat on a line of its own, so Times(2, "back") gives "back\nback\n". A count of 0 or
// less gives an empty script.
std::string Times(int count, const std::string& step) {
    std::string script;
    while (count-- > 0) script += step + "\n";
    return script;
}

class OptionsTest : public AppTest {
protected:
    // These are the settings the app is working with, which may be ahead of the files that OnDisk
    // decodes until something writes them.
    Settings& Live() { return App().Parts().settings; }
    Settings OnDisk() { return readConfig(documents, documents); }
    QString TextOf(const QString& field) { return App().Find(field)->property("text").toString(); }

    // The password is scrambled with the build's own shift, as the app stores it, so a whole
    // record can be compared with one that was typed in on the panel.
    ServerRecord Server(const std::string& name, bool isDefault = false) const {
        return {.name = name,
                .host = name + ".example",
                .user = "scorer",
                .pass = encryptString("Extra9Innings", build.scramblerShift),
                .subdir = "Teams",
                .isDefault = isDefault};
    }

    // The list goes to the files first, with the other settings at their defaults. A test that has
    // already used the app calls Kill beforehand, so that the servers are read from the files
    // again.
    void OpenServerTab(std::vector<ServerRecord> servers) {
        ASSERT_TRUE(saveConfig({.gServers = std::move(servers)}, documents));
        ASSERT_TRUE(Play("press Options\npress Server\nwait 1"));
    }
};

TEST_F(OptionsTest, OkAndTheBackKeyTakeEveryChangeAndASuspendWritesIt) {
    // Each stepper is one press away from its default: strikes go from 3 to 2, balls from 4 to 5,
    // outs from 3 to 4, innings from 9 to 8 and the run limit from 0 to 1.
    const LeagueOptions changed{2, 5, 4, 8, 1, true, false, true, false, "coach@club.example", "#GoHerons"};
    for (const std::string leave : {"press Ok", "back"}) {
        SCOPED_TRACE(leave);
        // In a text field the back key first only ends the editing.
        const std::string typingEnded = leave == "back" ? "back\n" : "";
        // Both ways of leaving must start from the defaults. With the first round's file still
        // there, the second would begin at 2 strikes and its press would lead to 1.
        Kill();
        ASSERT_TRUE(documents.Remove(kSettingsFile));
        ASSERT_TRUE(Play(R"(
            press Options
            press Strikes per Out: -
            press Balls per Walk: +
            press Outs per Inning: +
            press Innings per Game: -
            press Run Limit per Inning: +
            press Use Little League Pitching Rules ?
            press Scoring
            press Auto Save Games During Scoring ?
            press Create Restoration Points After Each Half ?
            press Prompt for 'Hit To' Location ?
            fill Default Email Recipient: = coach@club.example
            press Twitter
            fill Append to each tweet: = #GoHerons
            )" + typingEnded +
                         leave + "\nsee Games"));
        EXPECT_EQ(Live().gLeagueOptions, changed);
        EXPECT_FALSE(documents.Holds(kSettingsFile));

        ASSERT_TRUE(Play("suspend"));
        Kill();
        // Opening the options and leaving them untouched must hand back what was read from the
        // file, with nothing reset on the way.
        ASSERT_TRUE(Play("press Options\nsee Balls per Walk: 5\n" + leave));
        EXPECT_EQ(Live().gLeagueOptions, changed);
    }
}

TEST_F(OptionsTest, TheSteppersStopAtTheEndsOfTheirRanges) {
    // Starting at 19, the first press reaches 20 and the second must do nothing. Strikes go from 3
    // to 2 to 1, and the third press stays at 1; innings are already at their upper end of 9.
    Live().gLeagueOptions.RunLimitPerInning = 19;
    EXPECT_TRUE(Play("press Options\n" + Times(3, "press Strikes per Out: -") +
                     Times(2, "press Run Limit per Inning: +") + R"(
        press Innings per Game: +
        see Strikes per Out: 1
        see Innings per Game: 9
        see Run Limit per Inning: 20)"));
}

TEST_F(OptionsTest, BeforeOkOnlyTheTextsAreTaken) {
    ASSERT_TRUE(Play(R"(
        press Options
        press Outs per Inning: +
        press Scoring
        press Auto Save Games During Scoring ?
        fill Default Email Recipient: = coach@club.example
        absent Auto Save Games During Scoring ?
        press Twitter
        fill Append to each tweet: = #GoHerons
        submit
        suspend
        press Scoring
        see Auto Save Games During Scoring ?)"));
    // The suspend comes while the options are still open. The two texts are written, but the extra
    // out and the switched auto save are not, so the remaining fields equal a default
    // LeagueOptions.
    EXPECT_EQ(OnDisk().gLeagueOptions,
              (LeagueOptions{.DefaultRecipient = "coach@club.example", .DefaultHashTag = "#GoHerons"}));
}

TEST_F(OptionsTest, TheFirstServerIsOfferedAsTheDefaultAndALaterOneCanTakeTheMark) {
    OpenServerTab({});
    // Default Server: is pressed twice, off and on again, so League is saved with the mark it was
    // offered at the start.
    ASSERT_TRUE(Play(R"(
        see There are no FTP servers yet.
        press Add Server...
        fill Server Name: = League
        fill Host: = League.example
        absent Server Name:
        fill UserId: = scorer
        fill Password: = Extra9Innings
        fill SubDir: = Teams
        absent Password:
        tap 90 150
        see Password:
        fill Host: = League.example
        press Default Server:
        see Server Name:
        press Default Server:
        press Save
        see League/Teams  [default]
        press Get a Server)"));
    // The record is in the live settings as soon as Save is pressed; no Ok is needed for that.
    EXPECT_THAT(Live().gServers, ElementsAre(Server("League", true)));
    EXPECT_THAT(App().browser.opened, ElementsAre(build.cloudSiteURL));

    // The tags in the name must show as plain characters, and the empty SubDir leaves nothing
    // after the slash. Club is not offered the mark because League has it, and taking it in an
    // update removes it from League.
    ASSERT_TRUE(Play(R"(
        press Add Server...
        fill Server Name: = <b>Club</b>
        fill SubDir: =
        press Save
        see League/Teams  [default]
        press <b>Club</b>/
        press Default Server:
        press Update
        see League/Teams
        see <b>Club</b>/  [default]
        suspend)"));
    // gDefaultServer counts from 1, so 2 is the second server in the list, and 0 means that no
    // server is the default.
    EXPECT_EQ(Live().gDefaultServer, 2);
    EXPECT_EQ(OnDisk().gServers, Live().gServers);
    EXPECT_THAT(*documents.Read(kServerListFile), Not(HasSubstr("Extra9Innings")));
}

// A deleted server stays in the list until "Ok", yet counts for nothing, whether it goes before the new one
// is begun or while it is being entered.
TEST_F(OptionsTest, ANewServerIsOfferedAsTheDefaultOnlyWhileNoneIsListed) {
    // What counts is whether another server is listed, not whether one is marked. Deleting League
    // empties the list, so Town is offered the mark; deleting Club leaves League, so Town is not,
    // although no default remains.
    const struct {
        std::vector<ServerRecord> servers;
        std::string deleted;
        bool whileEntering;
        bool offered;
    } cases[] = {
        {{}, "", false, true},
        {{Server("League", true)}, "League/Teams  [default]", false, true},
        {{Server("League", true)}, "League/Teams  [default]", true, true},
        {{Server("League"), Server("Club", true)}, "Club/Teams  [default]", false, false},
        {{Server("League"), Server("Club", true)}, "Club/Teams  [default]", true, false},
    };
    for (const auto& [servers, deleted, whileEntering, offered] : cases) {
        SCOPED_TRACE(deleted + (whileEntering ? " while entering" : ""));
        Kill();
        OpenServerTab(servers);
        const std::string deletion = deleted.empty() ? "" : "swipe left " + deleted + "\npress Delete\n";
        const std::string entry = "press Add Server...\nfill Server Name: = Town\n";
        // The same two pieces run in either order, so the offer is checked both when the entry
        // begins after the deletion and when the deletion happens under an open entry.
        ASSERT_TRUE(Play(whileEntering ? entry + deletion : deletion + entry));
        EXPECT_EQ(App().Find("Default Server:")->property("checked").toBool(), offered);
        ASSERT_TRUE(Play("press Save\npress Ok"));
        EXPECT_EQ(Live().gServers.back().isDefault, offered);
        // Ok has dropped the deleted server by now and the new one is last, so its place counted
        // from 1 equals the size of the list.
        EXPECT_EQ(Live().gDefaultServer, offered ? static_cast<int>(Live().gServers.size()) : 0);
    }
}

TEST_F(OptionsTest, OnlyUpdateChangesAServer) {
    OpenServerTab({Server("League", true), Server("Club")});
    // Each of these leaves League's editor without updating League. The third opens Club over it,
    // so the Update that follows stores Club's own unchanged fields and the host typed for League
    // is lost.
    for (const std::string leave :
         {"press Cancel", "press League\npress Server", "press Club/Teams\npress Update",
          "back\nback\npress Options\npress Server\nwait 1"}) {
        SCOPED_TRACE(leave);
        ASSERT_TRUE(Play("press League/Teams  [default]"));
        EXPECT_EQ(TextOf("Host:"), "League.example");
        EXPECT_EQ(TextOf("Password:"), "Extra9Innings");
        ASSERT_TRUE(Play("fill Host: = elsewhere\n" + leave + "\nabsent Host:\nsee Add Server..."));
        EXPECT_THAT(Live().gServers, ElementsAre(Server("League", true), Server("Club")));
    }
    // Taking the mark off the only default leaves none, hence the 0; it does not pass on to Club.
    ASSERT_TRUE(Play("press League/Teams  [default]\npress Default Server:\npress Update\npress Ok"));
    EXPECT_EQ(Live().gDefaultServer, 0);
}

TEST_F(OptionsTest, AnUpdateKeepsWhatTheServerListHoldsBeyondTheFieldsOfThePanel) {
    // The panel has no fields for port and tls. An update that built the entry anew from what the
    // panel shows would lose both from the file.
    ASSERT_TRUE(documents.Write(kServerListFile, R"([{"name": "League", "host": "League.example", )"
                                                 R"("user": "scorer", "pass": "", "port": 2121, )"
                                                 R"("tls": {"required": true}}])"));
    ASSERT_TRUE(Play(R"(
        press Options
        press Server
        wait 1
        press League
        fill Host: = elsewhere.example
        press Update
        see League/
        suspend)"));
    const std::string file = *documents.Read(kServerListFile);
    EXPECT_THAT(file, HasSubstr(R"("host":"elsewhere.example")"));
    EXPECT_THAT(file, HasSubstr(R"("port":2121)"));
    EXPECT_THAT(file, HasSubstr(R"("tls":{"required":true})"));
}

TEST_F(OptionsTest, ADeletedServerStaysOutOfSightAfterARestartUntilOkDropsIt) {
    OpenServerTab({Server("Old"), Server("League", true), Server("Club")});
    // While the swiped row offers Delete, a press on it must not open the editor, so Update stays
    // absent and Delete can still be pressed.
    ASSERT_TRUE(Play(R"(
        swipe left Old/Teams
        press Old/Teams
        absent Update
        press Delete
        absent Old/Teams
        suspend)"));
    Kill();
    // Without an Ok the deleted server is still one of the three, and the mark that hides it has
    // to come through the files for the list to leave it out after the restart.
    EXPECT_EQ(Live().gServers.size(), 3U);
    ASSERT_TRUE(Play(R"(
        press Options
        press Server
        absent Old/Teams
        wait 1
        press Club/Teams
        fill Server Name: = Town
        press Update
        press Ok)"));
    ServerRecord renamed = Server("Club");
    renamed.name = "Town";
    EXPECT_THAT(Live().gServers, ElementsAre(Server("League", true), renamed));
    // League was second behind Old. Once Ok has dropped Old, League is first, and the number of
    // the default has to move from 2 to 1 with it.
    EXPECT_EQ(Live().gDefaultServer, 1);
}

TEST_F(OptionsTest, DeletingClosesTheEditorOnlyIfItHoldsThatServer) {
    OpenServerTab({Server("League", true), Server("Club"), Server("Town")});
    ASSERT_TRUE(Play(R"(
        press Club/Teams
        swipe left League/Teams  [default]
        press Delete
        see Update)"));
    // The deleted default stops counting at once, before Ok, while the editor that holds Club
    // stays open.
    EXPECT_EQ(Live().gDefaultServer, 0);
    ASSERT_TRUE(Play(R"(
        swipe left Club/Teams
        press Delete
        absent Update
        press Ok)"));
    EXPECT_THAT(Live().gServers, ElementsAre(Server("Town")));
    EXPECT_EQ(Live().gDefaultServer, 0);
}

TEST_F(OptionsTest, TheTestButtonShowsWhatTheServerSaid) {
    const FtpServer ftp;
    // Both records point at the same server and differ only in name and stored password, so the
    // two answers can come only from the login.
    ServerRecord right = Server("Right");
    right.host = ftp.Login().host;
    ServerRecord wrong = right;
    wrong.name = "Wrong";
    wrong.pass = "guess";
    OpenServerTab({right, wrong});
    // A result is put away by the next swipe on its row: a second swipe to the right on Wrong
    // leaves neither the answer nor Test, and only a further swipe on Right brings Test back.
    EXPECT_TRUE(Play(R"(
        swipe right Wrong/Teams
        press Test
        see Login denied
        absent Verified
        swipe right Wrong/Teams
        absent Login denied
        absent Test
        swipe right Right/Teams
        press Test
        see Verified
        swipe left Right/Teams
        absent Verified
        swipe right Right/Teams
        absent Delete
        see Test)"));
}

TEST_F(OptionsTest, TheTwitterLoginIsShownAndKeptUntilTheUserLogsOut) {
    const TwitterServer twitter;
    build = twitter.Serving(build);
    // The picture comes some time after the name, so it has to be waited for; a plain look right
    // after the login could miss it.
    const auto pictureArrives = [this] {
        return App().WaitUntil([this] { return App().Find("Profile Picture"); });
    };
    ASSERT_TRUE(Play(R"(
        press Options
        press Twitter
        press Login Twitter
        await logged in as @dugout_dana
        absent Sign in to Twitter)"));
    ASSERT_TRUE(pictureArrives());
    EXPECT_EQ(App().Find("Profile Picture")->width(), 100);

    // The first visit ends while its picture is on the way.
    Kill();
    // No login step follows the restart, so the name has to come from what was stored at the first
    // login.
    ASSERT_TRUE(Play("press Options\nback\npress Options\npress Twitter\nsee logged in as @dugout_dana"));
    ASSERT_TRUE(pictureArrives());
    ASSERT_TRUE(Play(R"(
        press Profile Picture
        see Are you sure you want to log out as @dugout_dana?
        press No
        see Logoff Twitter
        press Profile Picture
        press Yes
        absent logged in as...
        see Login Twitter)"));
    EXPECT_EQ(App().Find("Profile Picture"), nullptr);
    EXPECT_FALSE(documents.Holds(kTwitterSignInFile));

    // Logoff Twitter logs out without a question, unlike the picture, which asks first. Both ways
    // must remove the stored login.
    ASSERT_TRUE(Play("press Login Twitter\nawait Logoff Twitter\npress Logoff Twitter\nsee Login Twitter"));
    EXPECT_FALSE(documents.Holds(kTwitterSignInFile));
}

}  // namespace
}  // namespace tallyvane
