/*
 * Plays the import of games and teams from FTP servers and from the cloud's web folders, both run
 * by the tests themselves. A test fills the server and the local folder, registers the server
 * before the app first starts, and then swipes rows to download or delete them. Local files, and
 * at times the server's record of commands, show the outcome. The recurring rule is that a failed
 * or undecided import leaves the local file as it was.
 */
#include <QRegularExpression>

#include "core/record_json.h"
#include "tests/app/app_test.h"
#include "tests/support/servers.h"

namespace tallyvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr const char* kRoster = "Tigers\r\nManager,Ann,Coach,Bob\r\nheading\r\n12,Jo Smith,SS\r\n";

class ImportTest : public AppTest {
protected:
    // No test may ask the cloud of the build.
    ImportTest() { build.cloudTeamsURL = build.cloudGamesURL = "http://127.0.0.1:1/"; }

    static void Put(const Folder& folder, const std::map<std::string, std::string>& files) {
        for (const auto& [name, content] : files) ASSERT_TRUE(folder.Write(name, content));
    }

    // Writes the whole list gathered in settings_ each time, so earlier servers stay and a change
    // made to one of them reaches the file with the next call.
    void AddServer(const std::string& name, const FtpLogin& login, const std::string& subdir,
                   bool isDefault) {
        settings_.gServers.push_back(
            ServerFor(login, build, {.name = name, .subdir = subdir, .isDefault = isDefault}));
        ASSERT_TRUE(saveConfig(settings_, documents));
    }

    void UseCloud(const WebServer& cloud) {
        build.cloudTeamsURL = cloud.Url() + "teams/";
        build.cloudGamesURL = cloud.Url() + "games/";
    }

    // Ends once the button has gone, which also happens when the app stops to ask about
    // overwriting. The answer to that question belongs in then.
    testing::AssertionResult Download(const std::string& name, const std::string& then = "") {
        return Play("swipe right " + name + "\npress Download\nabsent Download\n" + then);
    }

    // Keeps texts with a three-letter ending and no colon: a.csv passes, while an error message
    // that ends in a file name does not.
    QStringList Rows() { return App().Texts().filter(QRegularExpression(R"(^[^:]*\.\w{3}$)")); }

    Settings settings_;
};

TEST_F(ImportTest, AGameComesFromTheDefaultServerAndReplacesALocalOneOnlyWhenTold) {
    const FtpServer ftp;
    AddServer("League", ftp.Login(), "Spring", true);
    Put(ftp.Files("Spring"), {{"Niños at Foxes.gam", "theirs"}, {"Final.gam", "theirs"}, {"Lions.tem", ""}});
    Put(documents, {{"Final.gam", "mine"}});
    ASSERT_TRUE(Play(R"(
        press Games
        press Import
        see Games On League
        see Right Swipe Game to download
        absent Lions.tem)"));
    ASSERT_TRUE(Download("Niños at Foxes.gam", "absent Overwrite"));
    EXPECT_EQ(jsonFile("Niños at Foxes.gam", documents), "theirs");

    // The question is left unanswered at first, to show that nothing is replaced before the
    // answer.
    ASSERT_TRUE(Download("Final.gam"));
    EXPECT_EQ(jsonFile("Final.gam", documents), "mine");
    ASSERT_TRUE(Play("press Overwrite\nabsent Overwrite\nback\npress Return\nsee Niños at Foxes.gam"));
    EXPECT_EQ(jsonFile("Final.gam", documents), "theirs");
    EXPECT_THAT(ftp.Commands(), IsSupersetOf({"NLST Spring/", "RETR Spring/Final.gam"}));
}

TEST_F(ImportTest, ASpreadsheetBecomesATeamOrStaysWithTheReason) {
    const FtpServer ftp;
    AddServer("League", ftp.Login(), "", true);
    // Each file has its own fate: a.csv converts, b.csv has text after a closing quote, c.csv
    // meets a folder where its team should go, d.CSV is not listed because of its capitals, and
    // e.csv holds one player twice.
    Put(ftp.Files(), {{"a.csv", kRoster},
                      {"b.csv", "Bears\n\n\n\"7\"x,Al"},
                      {"c.csv", kRoster},
                      {"d.CSV", ""},
                      {"e.csv", "Bears\n\n\n7,Al\n,,,\n07,Al"},
                      {"z.tem", ""}});
    Put(documents, {{"a.tem", "mine"}, {"b.tem", "mine"}});
    std::filesystem::create_directory(folder.Path() / "c.tem");
    ASSERT_TRUE(Play("press Teams\npress Import\nsee Teams On League"));
    // Teams come before spreadsheets, which is why z.tem leads.
    EXPECT_THAT(Rows(), ElementsAre("z.tem", "a.csv", "b.csv", "c.csv", "e.csv"));

    ASSERT_TRUE(Download("b.csv", "press Overwrite\nsee Error: b.csv was not converted: line 4..."));
    ASSERT_TRUE(Download(
        "e.csv", "see Error: e.csv was not converted: line 6: #7 Al is already on this team, on line 4"));
    ASSERT_TRUE(Download("c.csv", "press Overwrite\nsee Error: c.csv was not converted: c.tem..."));
    EXPECT_EQ(jsonFile("b.tem", documents), "mine");
    // A spreadsheet that could not be converted stays in the folder; a.csv below is removed once
    // its team is written.
    EXPECT_TRUE(documents.Holds("b.csv") && documents.Holds("c.csv"));

    ASSERT_TRUE(Download("a.csv", "press Overwrite\nabsent Error..."));
    const auto team = DecodeTeam(*documents.Read("a.tem"));
    ASSERT_TRUE(team);
    EXPECT_EQ(team->TeamInfo.TeamName, "Tigers");
    EXPECT_EQ(team->Players.at(0).Name, "Jo Smith");
    EXPECT_FALSE(documents.Holds("a.csv"));
}

TEST_F(ImportTest, DeleteTakesTheFileOffTheServerAndAFailureKeepsItsRow) {
    const FtpServer ftp;
    AddServer("League", ftp.Login(), "", true);
    Put(ftp.Files(), {{"a.tem", ""}, {"b.tem", ""}, {"c.tem", "third"}});
    ASSERT_TRUE(Play("press Teams\npress Import"));
    // Taking the file away behind the app's back makes its deletion fail on the server.
    ASSERT_TRUE(ftp.Files().Remove("b.tem"));
    // The Download button of c.tem is opened before a.tem is deleted, and must still belong to
    // c.tem after the rows have moved up.
    ASSERT_TRUE(Play(R"(
        swipe left b.tem
        press Delete
        see Error: ...
        absent Delete
        swipe right c.tem
        swipe left a.tem
        press Delete
        absent Error: ...
        press Download)"));
    EXPECT_THAT(Rows(), ElementsAre("b.tem", "c.tem"));
    EXPECT_THAT(ftp.Commands(), Contains("DELE /a.tem"));
    EXPECT_FALSE(ftp.Files().Holds("a.tem"));
    EXPECT_EQ(jsonFile("c.tem", documents), "third");
}

TEST_F(ImportTest, TheChooserOffersTheServersThatAreNotDeleted) {
    const FtpServer ftp;
    Put(ftp.Files("Teams"), {{"Lions.tem", ""}});
    AddServer("Old", ftp.Login(), "", true);
    // Only the copy in memory changes here; the next AddServer writes it. Old was the default, so
    // with it gone the import starts at the cloud.
    settings_.gServers.back().remove = true;
    AddServer("Club", ftp.Login(), "Teams", false);
    // Nothing answers at this host, and choosing it must also clear the rows of the server shown
    // before.
    AddServer("Down", {.host = DeadHost()}, "", false);
    EXPECT_TRUE(Play(R"(
        press Teams
        press Import
        see Teams On http://127.0.0.1:1/
        press Server...
        absent Old...
        press Close
        press Server...
        press Club/Teams
        see Teams On Club
        see Lions.tem
        absent Error: ...
        press Server...
        press Down/
        see Error: ...
        absent Lions.tem)"));
}

TEST_F(ImportTest, TheCloudHasFoldersOneLevelDeepAndIsReadOnly) {
    const WebServer cloud;
    UseCloud(cloud);
    // Tigers.tem is listed but does not exist on the server, which gives the 404 below.
    Put(cloud.Files("teams"), {{"dir.lst", "[Spring #1]\r\nTigers.tem\r\n"}});
    // Fall is listed inside Spring #1, yet its files lie directly under teams: a folder's name is
    // resolved from the top and not from where it was found.
    Put(cloud.Files("teams/Spring #1"),
        {{"dir.lst", "[Fall]\n50% Águilas.CSV"}, {"50% Águilas.CSV", kRoster}});
    Put(cloud.Files("teams/Fall"), {{"dir.lst", ""}});
    Put(documents, {{"Tigers.tem", "mine"}});
    // The last press comes right after a swipe and is held back, so the top folder is still on
    // show for the download that follows. The later attempt waits a second first.
    ASSERT_TRUE(Play(R"(
        press Teams
        press Import
        swipe left Tigers.tem
        swipe right [Spring #1]
        absent Delete
        absent Download
        press [Spring #1])"));
    ASSERT_TRUE(Download("Tigers.tem", "press Overwrite\nsee Error: 404"));
    EXPECT_EQ(jsonFile("Tigers.tem", documents), "mine");

    // The # has to be sent as %23, since a bare one would cut the address off there.
    ASSERT_TRUE(Play("wait 1\npress [Spring #1]\nsee Teams On " + build.cloudTeamsURL + "Spring%20%231/"));
    ASSERT_TRUE(Download("50% Águilas.CSV"));
    EXPECT_TRUE(DecodeTeam(jsonFile("50% Águilas.tem", documents).value_or("")));
    // Fall has an empty dir.lst and counts as an empty folder, whereas games has none at all and
    // gives an error.
    EXPECT_TRUE(Play(R"(
        wait 1
        press [Fall]
        see There are no teams here.
        press Velloran
        see Tigers.tem
        press Return
        press Menu
        press Games
        press Import
        see Error: 404)"));
}

TEST_F(ImportTest, ANameThatLeadsOutsideOrIsOneOfTheAppsOwnIsRefused) {
    const WebServer cloud;
    UseCloud(cloud);
    Put(cloud.Files(), {{"out.gam", "planted"}});
    // The listing offers ../out.gam, which does exist one level up, so the refusal must come from
    // its name and not from a failed download.
    Put(cloud.Files("games"),
        {{"qorv.cfg", "planted"},
         {"server.cfg", "planted"},
         {"twitter.cfg", "planted"},
         {"dir.lst", "../out.gam\nqorv.cfg\nserver.cfg\ntwitter.cfg\n.unfinished-write"}});
    ASSERT_TRUE(Play("suspend\npress Games\npress Import"));
    EXPECT_TRUE(Download("../out.gam", R"(see Error: "../out.gam" is not a plain file name)"));
    for (const std::string name : {"qorv.cfg", "server.cfg", "twitter.cfg", ".unfinished-write"}) {
        EXPECT_TRUE(Download(name, "see Error: \"" + name + "\" would replace one of Tallyvane's own files"));
        // This also holds when there is no such file.
        EXPECT_NE(jsonFile(name, documents), "planted");
    }
}

TEST_F(ImportTest, AServerThatFallsSilentEndsInAnErrorAndCostsNoLocalFile) {
    // The server lists its files as usual and falls silent at the download, after the overwriting
    // has been agreed to.
    const FtpServer ftp({.silentFrom = "RETR"});
    const SilentServer silent;
    build.cloudGamesURL = "http://" + silent.Host() + "/";
    // Shortens the wait for an answer to half a second, so that the test need not sit out the
    // usual one.
    networkPatience = std::chrono::milliseconds(500);
    AddServer("League", ftp.Login(), "", true);
    Put(ftp.Files(), {{"Final.gam", "theirs"}});
    Put(documents, {{"Final.gam", "mine"}});
    ASSERT_TRUE(Play("press Games\npress Import"));
    ASSERT_TRUE(Download("Final.gam", "press Overwrite\nsee Error: The server does not answer"));
    EXPECT_EQ(jsonFile("Final.gam", documents), "mine");
    // A folder that cannot be listed must not leave the former server's rows under the new title.
    EXPECT_TRUE(Play("press Velloran\nsee Error: The server does not answer\nabsent Final.gam"));
}

}  // namespace
}  // namespace tallyvane
