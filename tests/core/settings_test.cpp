/*
 * Checks what the program reads at its start and writes at its exit: league options, the server
 * list and the sample files. A test usually puts a file into a temporary documents folder, calls
 * readConfig as a start would, and looks at the settings or at what saveConfig leaves behind.
 * Unusable settings fall back one by one, but an unusable server list is dropped as a whole. The
 * last tests cover remote paths and the scrambling of stored text.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/record_json.h"
#include "core/scrambler.h"
#include "tests/support/temporary_folder.h"

namespace tallyvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Gives each test a documents folder of its own, so a start in one test sees nothing from another.
// Calling Start twice in a test is a second start on the same folder.
class SettingsTest : public testing::Test {
protected:
    Settings Start() const { return readConfig(documents_, Folder(TALLYVANE_SOURCE_DIR "/assets")); }

    Settings StartWith(std::string_view name, std::string_view content) const {
        EXPECT_TRUE(documents_.Write(name, content));
        return Start();
    }

    json Stored(std::string_view name) const { return json::parse(*documents_.Read(name)); }

    // Must stay above documents_, which is built from its path: members are initialised in the
    // order of their declaration.
    TemporaryFolder root_;
    Folder documents_{root_.Path()};
};

TEST_F(SettingsTest, TheFirstStartCopiesUsableSamplesAndWritesNothingElse) {
    const Settings settings = Start();
    EXPECT_EQ(settings.gLeagueOptions, LeagueOptions{});
    EXPECT_EQ(DefaultServer(settings), nullptr);
    // As many files as there are samples means that no settings file and no server list was
    // written.
    EXPECT_EQ(documents_.List("").size(), kSampleFiles.size());
    for (const std::string_view name : kSampleFiles) {
        const std::string text = *documents_.Read(name);
        EXPECT_TRUE(name.ends_with(kGameExtension) ? DecodeGame(text).has_value()
                                                   : DecodeTeam(text).has_value())
            << name;
    }
}

TEST_F(SettingsTest, AnEditedSampleSurvivesACrashBeforeTheFirstExit) {
    // There is a sample but no settings file, as after a crash before anything was saved. The
    // start still counts as the first, so it adds the two teams but must not overwrite the game.
    StartWith("Sample.gam", "edited");
    EXPECT_EQ(jsonFile("Sample.gam", documents_), "edited");
    EXPECT_EQ(documents_.List(kTeamExtension).size(), 2);
}

TEST_F(SettingsTest, AnUnusableSettingsFileGivesTheDefaultsButNoSamples) {
    // The presence of the settings file, not its content, tells that this is a later start and
    // keeps the samples from coming back.
    for (const char* text : {"", "{\"AutoSave\": fa", "[1]", "7"}) {
        EXPECT_EQ(StartWith(kSettingsFile, text).gLeagueOptions, LeagueOptions{}) << text;
    }
    EXPECT_FALSE(documents_.Holds("Sample.gam"));
}

TEST_F(SettingsTest, OnlyTheUnusableSettingsTakeTheirDefaults) {
    // A value falls back when it is out of range (10 balls, 0 outs) or of the wrong type ("7", 0
    // for a flag, null). The usable ones beside it are kept, and Unheard is not written again.
    const Settings settings = StartWith(kSettingsFile, R"({"StrikesPerOut": 2, "BallsPerWalk": 10,
        "OutsPerInning": 0, "InningsPerGame": "7", "RunLimitPerInning": 20, "AutoSave": 0,
        "AutoRestorationPts": true, "DefaultHashTag": null, "Unheard": 1})");
    ASSERT_TRUE(saveConfig(settings, documents_));
    EXPECT_EQ(Stored(kSettingsFile), json::parse(R"({"StrikesPerOut": 2, "BallsPerWalk": 4,
        "OutsPerInning": 3, "InningsPerGame": 9, "RunLimitPerInning": 20, "UseLLPitchingRules": false,
        "AutoSave": true, "AutoRestorationPts": true, "PromptForHitTo": true, "DefaultRecipient": "",
        "DefaultHashTag": "#TallyvaneApp"})"));
}

TEST_F(SettingsTest, EverySettingComesBack) {
    const Settings changed{{1, 2, 4, 6, 5, true, false, true, false, "coach@club.example", "#Búhos"}};
    ASSERT_TRUE(saveConfig(changed, documents_));
    EXPECT_EQ(Start().gLeagueOptions, changed.gLeagueOptions);
}

TEST_F(SettingsTest, TheLastDefaultServerThatIsNotDeletedWins) {
    const char* const servers = R"([{"name": "a", "default": true},
        {"name": "b", "host": "h:21", "user": "u", "pass": "p", "subdir": "", "default": true, "mode": "x"},
        {"name": "c", "default": true, "remove": true}, {"name": "d", "default": false}])";
    Settings settings = StartWith(kServerListFile, servers);
    // The index counts from 1: "b" is the second server. "c" is also marked as default and comes
    // later, but it is to be removed.
    ASSERT_EQ(settings.gDefaultServer, 2);
    EXPECT_EQ(DefaultServer(settings)->host, "h:21");
    settings.gDefaultServer = 3;
    EXPECT_EQ(DefaultServer(settings), nullptr);

    ASSERT_TRUE(saveConfig(settings, documents_));
    // The whole list comes back as it was, with the unknown "mode", the removed entry and the
    // default flags, although the index was changed above.
    EXPECT_EQ(Stored(kServerListFile), json::parse(servers));
    // The list holds passwords, so nobody but the owner may read the file.
    EXPECT_EQ(fs::status(root_.Path() / kServerListFile).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsTest, AnUnusableServerListIsEmpty) {
    // One entry with a number as its host is enough to drop the whole list.
    for (const char* text : {"[", R"({"name": "a"})", R"([{"default": true}, {"host": 5}])"}) {
        const Settings settings = StartWith(kServerListFile, text);
        EXPECT_TRUE(settings.gServers.empty()) << text;
        EXPECT_EQ(settings.gDefaultServer, 0);
    }
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenIsReportedAndTheOtherIsWritten) {
    for (const std::string_view blocked : {kSettingsFile, kServerListFile}) {
        const TemporaryFolder place;
        // A folder of the same name stands in the way of the file and makes the write fail.
        fs::create_directory(place.Path() / blocked);
        EXPECT_FALSE(saveConfig({}, Folder(place.Path())));
        EXPECT_EQ(Folder(place.Path()).List(".cfg").size(), 1);
    }
}

TEST(Server, RemotePathsFollowItsFolder) {
    // A folder that is set but empty means the root and keeps the slash; one that is not set
    // leaves the bare name.
    EXPECT_EQ(RemotePath({.subdir = "games"}, "a.gam"), "games/a.gam");
    EXPECT_EQ(RemotePath({.subdir = ""}, "a.gam"), "/a.gam");
    EXPECT_EQ(RemotePath({}, "a.gam"), "a.gam");
}

TEST(Scrambler, LosesNoCharacter) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    for (const int shift : {1, 7, 88, 200, -3}) {
        const std::string scrambled = encryptString(everyByte, shift);
        EXPECT_EQ(unencryptString(scrambled, shift), everyByte);
        // In everyByte the character at place c is c itself, so a character can serve as the
        // index. It has to be unsigned, or the upper half would give negative places.
        const auto isChanged = [&](unsigned char c) { return scrambled[c] != everyByte[c]; };
        // 89 of the 256 bytes change under each shift, also under 200, which is more than 89, and
        // under -3.
        EXPECT_EQ(std::ranges::count_if(everyByte, isChanged), 89);
    }
}

TEST(Scrambler, StillReadsAStoredPassword) {
    // A fixed text is needed because the round trip above would also pass if both directions
    // changed together, and stored passwords could then no longer be read.
    EXPECT_EQ(unencryptString("UP_hj=_PP!j-)ñVb{", 7), "Play ball, señor!");
}

}  // namespace
}  // namespace tallyvane
