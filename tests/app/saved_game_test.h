/*
 * Provides a fixture for tests that go on from a saved game. SetUp builds the game in memory;
 * OpenGame writes it and the settings to the documents and plays the way to the scoring screen. A
 * test that needs another game or other settings changes the two members before calling OpenGame,
 * since later changes do not reach the files.
 */
#pragma once

#include <algorithm>

#include "core/record_json.h"
#include "tests/app/app_test.h"
#include "tests/support/game_builder.h"

namespace tallyvane {

// "A b&c.gam", the only game there is. The Owls lead 1 to 0 in the bottom of the 1st, and H3 is up.
class SavedGameTest : public AppTest {
protected:
    static constexpr const char* kGameFile = "A b&c.gam";

    // From the title screen to the scoring screen.
    static inline const std::string kOpen = "press Games\nwait 1\npress A b&c...\npress Start\n";

    // The menu button, then an icon.
    static inline const std::string kStats = "tap 14 15\ntap 56 29\n";
    static inline const std::string kScoreSheet = "tap 14 15\ntap 133 29\n";
    static inline const std::string kSprayChart = "tap 14 15\ntap 211 29\n";
    static inline const std::string kSave = "tap 14 15\ntap 364 29\n";
    static inline const std::string kExit = "tap 14 15\ntap 441 29\n";

    void SetUp() override {
        GameBuilder b;
        b.Up("s").Reaches(BATTER_ON_BASE::HomeRun, 4).AtBat().HitTo = {250, 70};
        b.Up("s").Out(PLAYER_OUT::FlyOut, {8}).AtBat().HitTo = {325, 110};
        // The substitution falls within an at-bat, after its first pitch and before the next one.
        b.Up("b").Substitute(Side::HOME, 1, {"Relief", 21});
        b.Pitches("s").Out(PLAYER_OUT::FlyOut, {9}).AtBat().HitTo = {400, 110};
        b.Up("s").Out(PLAYER_OUT::FlyOut, {7}).AtBat().HitTo = {260, 110};
        b.NextHalf().Up("s").Reaches(BATTER_ON_BASE::Single).AtBat().HitTo = {360, 150};
        b.StrikesOut().Up();

        game = b.game;
        // Both count from 1: two batters of the bottom half are done, so 3 is the one now up.
        game.DisplayAtBatIndex = game.SelectedBattingSlot = 3;
        game.LineupIsSet = {true, true};
        game.Home.NumberOfBatters = game.Visitor.NumberOfBatters = 9;
        // The record keeps these counts beside the lists, so they are taken from the lists to make
        // the two agree.
        for (HalfInningRecord* half : {&game.Innings[0].Top, &game.Innings[0].Bottom}) {
            half->NumberOfBatters = Count(half->Batters);
            half->NumberOfFielders = Count(half->Fielders);
        }
        game.GameInfo = {.date = GameDate{6, 1, 2024}, .time = GameTime{11, 0, "AM"}};
    }

    [[nodiscard]] testing::AssertionResult OpenGame() {
        EXPECT_TRUE(saveConfig(settings, documents));
        EXPECT_TRUE(documents.Write(kGameFile, EncodeGame(game)));
        return Play(kOpen);
    }

    // A game that can't be read makes value() throw, which fails the test.
    GameRecord Saved(const std::string& name = kGameFile) const { return ReadGame(name, documents).value(); }

    // No file can be written under this name any more.
    void Block(const std::string& name) const { std::filesystem::create_directory(folder.Path() / name); }

    std::vector<std::string> FilesBeginning(std::string_view start) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename();
            // A folder that Block made under such a name is left out. The sort is needed because a
            // directory is listed in no particular order.
            if (entry.is_regular_file() && name.starts_with(start)) names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    GameRecord game;
    Settings settings;
};

}  // namespace tallyvane
