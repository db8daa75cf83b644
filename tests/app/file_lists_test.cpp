/*
 * Checks the lists of game and team files on the device: their order, the buttons that swipes
 * bring up, deleting, uploading and the way to the import screen. Put makes real files of a chosen
 * age, the scripts act on their rows, and the folder or the test server then shows what really
 * happened.
 */
#include <QRegularExpression>

#include "platform/clock.h"
#include "screens/scene_parameters.h"
#include "tests/app/app_test.h"
#include "tests/support/servers.h"

namespace tallyvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class FileListsTest : public AppTest {
protected:
    // With a settings file the app copies no samples.
    FileListsTest() { EXPECT_TRUE(saveConfig({}, documents)); }

    void Put(const std::string& name, std::chrono::hours age = {}) {
        ASSERT_TRUE(documents.Write(name, "content of " + name));
        // The age is taken off the file clock's present time, so 3h makes a file three hours old
        // and the default makes it new.
        last_write_time(folder.Path() / name, std::filesystem::file_time_type::clock::now() - age);
    }

    // Backups are matched too, so that one wrongly listed would show up in a comparison.
    QStringList Listed() { return App().Texts().filter(QRegularExpression(R"(\.(gam|tem|bak)$)")); }

    void SetDefaultServer(const FtpLogin& login) {
        Settings& settings = App().Parts().settings;
        settings.gServers = {ServerFor(login, build, {.subdir = "club", .isDefault = true})};
        settings.gDefaultServer = 1;
    }
};

TEST_F(FileListsTest, EachVisitListsTheFilesOfItsKindNewestFirst) {
    ASSERT_TRUE(Play(R"(
        press Games
        see Games On Device
        see There are no games on this device.
        press Menu
        press Teams
        see Teams On Device
        see There are no teams on this device.
        back)"));
    // By age the games run June, May, April, which differs from the order of their names. The
    // backup is the newest and must still stay out.
    Put("April.gam", 3h);
    Put("June.gam", 1h);
    Put("May.gam", 2h);
    Put("May.gam.bak");
    Put("Owls.tem");

    ASSERT_TRUE(Play("press Games\nsee " + DateAndTimeText(documents.List(".gam").back().data)));
    EXPECT_THAT(Listed(), ElementsAre("June.gam", "May.gam", "April.gam"));
    ASSERT_TRUE(Play("back\npress Teams"));
    EXPECT_THAT(Listed(), ElementsAre("Owls.tem"));
}

TEST_F(FileListsTest, SwipesToggleTheButtonsAndHoldBackAReleaseForTheRestOfTheSecond) {
    Put("Owls.tem");
    // A second swipe the same way hides the button, and one the other way swaps Upload for Delete.
    // After the last swipe a press does nothing at 0.9 seconds and opens the roster once the full
    // second is over.
    EXPECT_TRUE(Play(R"(
        press Teams
        press Owls...
        wait 1
        swipe right Owls...
        see Upload
        swipe right Owls...
        absent Upload
        swipe right Owls...
        swipe left Owls...
        absent Upload
        see Delete
        wait 0.9
        press Owls...
        see Teams On Device
        wait 0.1
        press Owls...
        see Roster
        back
        absent Delete)"));
}

TEST_F(FileListsTest, DeleteTakesItsOwnFileAndLeavesALongListWhereItIs) {
    // Twenty files aged 10 to 29 hours put 24.gam and 25.gam well down the list. A list that
    // jumped back to its top after a deletion would lose 25.gam and its open button from view.
    for (int age = 10; age < 30; ++age) Put(std::to_string(age) + ".gam", std::chrono::hours(age));
    ASSERT_TRUE(Play(R"(
        press Games
        swipe left 25.gam...
        swipe left 24.gam...
        press Delete
        absent 24.gam
        see 25.gam
        press Delete
        absent Delete
        see 26.gam)"));
    EXPECT_EQ(documents.List(".gam").size(), 18U);
    EXPECT_FALSE(documents.Holds("24.gam") || documents.Holds("25.gam"));
}

TEST_F(FileListsTest, ARowGoesOnlyWhenItsFileIsGone) {
    Put("May.gam");
    ASSERT_TRUE(Play("press Games\nswipe left May..."));
    // A folder takes the file's place under the same name, which makes the deletion fail.
    ASSERT_TRUE(documents.Remove("May.gam") && create_directory(folder.Path() / "May.gam"));
    ASSERT_TRUE(Play(R"(
        press Delete
        see Unable to delete the file.  May.gam: ...
        press Ok
        see May.gam)"));

    // With nothing left under that name, Delete counts as done: the row goes without an alert.
    remove(folder.Path() / "May.gam");
    EXPECT_TRUE(Play("press Delete\nabsent Ok\nabsent May.gam"));
}

TEST_F(FileListsTest, AnUploadIsSilentUnlessItFails) {
    const FtpServer server;
    const Folder club = server.Files("club");
    Put("June.gam");
    Put("May.gam", 1h);
    const std::string upload = "swipe right May...\npress Upload\nabsent Upload\n";

    ASSERT_TRUE(Play("press Games\n" + upload + "see Default server is not set. ...\npress Ok"));

    // The right host and user with a wrong password reach the server but fail there, unlike the
    // missing default before.
    SetDefaultServer({server.Login().host, server.Login().user, "wrong"});
    ASSERT_TRUE(Play(upload + "see Error occured talking to server 127.0.0.1...\npress Ok"));
    EXPECT_FALSE(club.Holds("May.gam"));

    SetDefaultServer(server.Login());
    ASSERT_TRUE(Play(upload + "absent Ok"));
    EXPECT_EQ(jsonFile("May.gam", club), "content of May.gam");
}

TEST_F(FileListsTest, ImportAsksForTheListsOwnKind) {
    build.cloudGamesURL = build.cloudTeamsURL = "http://" + DeadHost() + "/";
    for (const auto& [list, kind] :
         {std::pair("Games", ImportKind::IMPORT_GAMES), std::pair("Teams", ImportKind::IMPORT_TEAMS)}) {
        // Each kind starts from a new app, back at the title where its button is.
        Kill();
        ASSERT_TRUE(Play(std::string("press ") + list + "\npress Import"));
        EXPECT_EQ(App().Parts().parameters.ImportType, kind);
    }
}

}  // namespace
}  // namespace tallyvane
