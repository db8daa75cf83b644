/*
 * Plays scripts of taps against the app to check how a new game gets its teams, file name and
 * details, and how saved games are reopened or refused. One fixture reads the marks in the team
 * rows and the scene parameters that the screens share. The other writes a saved game, starts it
 * and reads the details back from the game's file. Scripts played in one test run on in the same
 * app, so each begins where the last one ended unless Kill comes between.
 */
#include <QQmlProperty>
#include <QQuickItem>

#include "core/record_json.h"
#include "screens/scene_parameters.h"
#include "tests/app/app_test.h"
#include "tests/driver/game_watch.h"

namespace tallyvane {
namespace {

class NewGameTest : public AppTest {
protected:
    NewGameTest() {
        // The name inside each record differs from the file name, while the rows and game names
        // expected below follow the files, as in "Bats at Owls.gam". A name taken from the record
        // would fail the cases.
        for (const char* name : {"Bats.tem", "Cubs.tem", "Owls.tem"}) {
            EXPECT_TRUE(documents.Write(name, EncodeTeam({.TeamInfo = {.TeamName = "Another name"}})));
        }
    }

    const SceneParameters& Parameters() { return App().Parts().parameters; }

    // The first letter of each team's mark, or "-".
    std::string Marks() {
        std::string marks;
        for (const char* row : {"Bats...", "Cubs...", "Owls..."}) {
            QQuickItem* item = App().Find(row);
            // Accessible is an attached property, so the lookup needs the QML context of the item
            // to resolve that name.
            const QString side =
                QQmlProperty::read(item, "Accessible.description", qmlContext(item)).toString();
            // An empty description still adds a character, so the string keeps one place per row:
            // "V-H" means Bats visit, Cubs are not chosen and Owls are at home.
            marks += side.isEmpty() ? '-' : side.front().toLatin1();
        }
        return marks;
    }
};

TEST_F(NewGameTest, TheChoicesMarkTheRowsAndNameTheGame) {
    // The first team pressed is the home team and the second the visitor; with both chosen, a
    // press on Cubs changes nothing, which leaves "V-H". A team chosen for both sides shows V, and
    // a swipe then takes off the visitor's mark first, so "--V" turns into "--H".
    const struct {
        const char* script;
        const char* marks;
        const char* gameFileName;
    } cases[]{
        {"see Select Home Team or Start", "---", "Visitor at Home_2.gam"},
        {"press Owls...\nsee Select Visitor Team or Start", "--H", "Visitor at Owls.gam"},
        {"press Owls...\npress Bats...\nsee Click 'Start' to Begin\npress Cubs...", "V-H",
         "Bats at Owls.gam"},
        {"tap 240 23\ntap 240 21\npress Cubs...\nsee Select Home Team or Start", "-V-", "Cubs at Home.gam"},
        {"press Owls...\npress Bats...\ntap 240 10\npress Cubs...", "VH-", "Bats at Cubs.gam"},
        {"press Owls...\npress Bats...\nswipe left Cubs...\nswipe left Owls...", "V--", "Bats at Home.gam"},
        {"press Owls...\npress Owls...", "--V", "Owls at Owls.gam"},
        {"press Owls...\npress Owls...\nswipe left Owls...", "--H", "Visitor at Owls.gam"},
    };
    // These two files take the default name and its first numbered form, so the first case, which
    // chooses no team, has to end up with "Visitor at Home_2.gam".
    ASSERT_TRUE(documents.Write("Visitor at Home.gam", "") && documents.Write("Visitor at Home_1.gam", ""));
    ASSERT_TRUE(Play("press Games"));
    for (const auto& one : cases) {
        SCOPED_TRACE(one.script);
        ASSERT_TRUE(Play(std::string("press New\nback\n") + one.script));
        EXPECT_EQ(Marks(), one.marks);
        ASSERT_TRUE(Play("press Start\nsee Game Details\nback"));
        EXPECT_EQ(Parameters().gameFileName, one.gameFileName);
    }
    // The last case left Owls at home after its visitor was swiped away, so the visitor must have
    // no value at all, not the name it had before.
    EXPECT_EQ(Parameters().HomeFileName, "Owls.tem");
    EXPECT_EQ(Parameters().VisitorFileName, std::nullopt);
}

class GameDetailsTest : public AppTest {
protected:
    void OpenSavedGame(const std::optional<GameInfoRecord>& details) {
        // Building on the shipped sample keeps the rest of the game valid, so that only the
        // details vary between the tests.
        GameRecord game = *DecodeGame(*App().Parts().resources.Read("Sample.gam"));
        game.GameInfo = details;
        ASSERT_TRUE(documents.Write("Saved.gam", EncodeGame(game)));
        ASSERT_TRUE(Play("press Games\nwait 1\npress Saved..."));
    }

    // The details as they reach the game's file.
    std::optional<GameInfoRecord> Start() {
        EXPECT_TRUE(Play("press Start\nsuspend"));
        const auto text = jsonFile(App().Parts().parameters.gameFileName, documents);
        // A file that can't be read or decoded falls back to a default GameRecord, so the failure
        // shows as a mismatch in the calling test and not as access to an empty optional.
        return DecodeGame(text.value_or("")).value_or(GameRecord{}).GameInfo;
    }
};

TEST_F(GameDetailsTest, AGameWithoutDetailsGetsThePresentTime) {
    // The hours sit at the edges of the 12-hour clock: 0 is 12 AM, 12 is 12 PM and 23 is 11 PM.
    // Minute 5 shows that minutes are padded to two digits.
    for (const auto& [hour, text] :
         {std::pair(0, "12:05  AM"), {11, "11:05  AM"}, {12, "12:05  PM"}, {23, "11:05  PM"}}) {
        // tm_mon counts from 0 and tm_year from 1900, so 11 and 125 give December 2025. With
        // tm_isdst at -1, mktime works out by itself whether summer time applies.
        std::tm now{
            .tm_min = 5, .tm_hour = hour, .tm_mday = 31, .tm_mon = 11, .tm_year = 125, .tm_isdst = -1};
        App().clock.Set(std::mktime(&now));
        OpenSavedGame(std::nullopt);
        EXPECT_TRUE(Play(std::string("see Dec/31/2025\nsee ") + text + "\npress Menu"));
    }
}

TEST_F(GameDetailsTest, AWheelIsStoredByItsButtonATapOutsideOrStartAndDroppedByTheOtherButton) {
    // Day 3 is stored by pressing Date: again. Day 6 is dropped because Time: is pressed while the
    // date wheel is open, so Aug/3/2023 still shows. The tap at 240 272 stores 1:00 AM, the next
    // press on Date: stores day 2, and Start itself stores hour 4.
    ASSERT_TRUE(Play(R"(
        press Games
        press New
        press Start
        fill Location: = Elm Park
        fill Note: = Windy
        absent Date:
        tap 240 300
        press Date:
        absent Elm Park
        pick Month = Aug
        pick Day = 3
        pick Year = 2023
        tap 86 267
        absent Elm Park
        press Date:
        see Aug/3/2023
        press Date:
        pick Day = 6
        press Time:
        pick Minute = 00
        pick AM or PM = AM
        tap 240 272
        see Aug/3/2023
        see 1:00  AM
        press Date:
        pick Day = 2
        press Date:
        press Time:
        pick Hour = 4)"));
    const GameInfoRecord expected{GameDate{8, 2, 2023}, GameTime{4, 0, "AM"}, "Elm Park", "Windy"};
    EXPECT_EQ(Start(), expected);
}

TEST_F(GameDetailsTest, WhatIsNotTouchedStaysAsStoredEvenWithoutARowOnTheWheel) {
    // Day 40 and hour 19 have no row to stand on. The time wheel is opened and closed without a
    // pick, and only the month is picked on the other, so a wheel that stored its nearest row
    // would change the result.
    GameInfoRecord details{GameDate{5, 40, 1998}, GameTime{19, 30, "pm"},  "Elm Park",
                           "Rain\nin the fifth",  GameDuration{"2", "10"}, "350"};
    OpenSavedGame(details);
    ASSERT_TRUE(Play("press Time:\npress Time:\npress Date:\npick Month = Jun"));
    details.date->month = 6;
    EXPECT_EQ(Start(), details);
}

TEST_F(GameDetailsTest, AGameLookedAtEarlierNeverStandsInForAnother) {
    const std::string refused = "see Unable to open this game file.  It may be corrupt ?\npress Ok\nsee Help";
    const auto& parameters = App().Parts().parameters;

    OpenSavedGame(GameInfoRecord{.location = "Elm Park"});
    ASSERT_TRUE(Play("back\npress New\npress Start\nabsent Elm Park"));
    EXPECT_FALSE(parameters.game);

    ASSERT_TRUE(Play("back\nwait 1\npress Saved...\nsee Elm Park\nback\nwait 1"));
    // The row is still on the screen when its file goes, so pressing it must be refused and must
    // also clear the game seen a moment earlier.
    ASSERT_TRUE(documents.Remove("Saved.gam"));
    ASSERT_TRUE(Play("press Saved...\n" + refused));
    EXPECT_FALSE(parameters.game);

    ASSERT_TRUE(documents.Write("Saved.gam", R"({"Home": )"));
    EXPECT_TRUE(Play("press Games\nwait 1\npress Saved...\n" + refused));
}

TEST_F(GameDetailsTest, ADamagedGameIsMendedOrRefused) {
    using Damage = void (*)(HalfInningRecord&);
    const std::pair<Damage, std::string> cases[] = {
        // An at-bat that names no pitcher faces the one on the mound.
        {[](HalfInningRecord& half) { half.AtBats.at(1).Pitchers.front().Pitcher.reset(); },
         "press Start\nsee Menu"},
        // One without a batter in the middle of the half would stop his side's figures there.
        {[](HalfInningRecord& half) { half.AtBats.insert(half.AtBats.begin() + 1, AtBatRecord{}); },
         "see Unable to open this game file.  It may be corrupt ?\npress Ok\nsee Help"},
        {[](HalfInningRecord& half) { half.Batters.at(1).BattingOrder = 1; },
         "see Unable to open this game file.  It may be corrupt ?\npress Ok\nsee Help"},
    };
    const GameRecord sample = *DecodeGame(*App().Parts().resources.Read("Sample.gam"));
    for (const auto& [damage, script] : cases) {
        SCOPED_TRACE(script);
        // A fresh copy for each case keeps one damage from adding to the next.
        GameRecord game = sample;
        damage(game.Innings.front().Top);
        ASSERT_TRUE(documents.Write("Damaged.gam", EncodeGame(game)));
        // The watch runs after each step, so a mended game has to keep its invariants once it is
        // started too, not merely open.
        App().CheckAfterEachStep(GameWatch(App()));
        EXPECT_TRUE(Play("press Games\nwait 1\npress Damaged...\n" + script));
        // Each script begins at the title screen, so the app is ended here and the next case
        // starts it anew.
        Kill();
    }
}

}  // namespace
}  // namespace tallyvane
