/*
 * Drives the scoring screen with scripts of touches and expectations and checks what then shows.
 * The fixture starts a new game up to the point where the fielders are to be set; one helper
 * brings up the first batter and the other needs that one to have run. Scripts within a test go on
 * from the screen that the one before left, so their order matters. Beside the scripts, tests
 * compare screenshots, item pointers, the scroll offset of the strip and exported files, and Kill
 * after a suspend shows what was kept.
 */
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include "core/baseball.h"
#include "tests/app/app_test.h"

namespace tallyvane {
namespace {

using testing::ElementsAre;

// Starts with one empty part, so there is one more field than separators: "a,,b," gives "a", "",
// "b", "", and an empty text gives one empty field. That makes front() valid on any result. The
// parts own their characters, so a loop over them outlives the temporary text that was split.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back().push_back(c);
        }
    }
    return parts;
}

// A new game of the default teams, whose players are all still to be made up.
class ScoringScreenTest : public AppTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Play("press Games\npress New\npress Start\npress Start\nsee Tap Screen to Set Fielders"));
    }

    // Leaves #1, Ada at bat with no pitch counted. The result is returned rather than asserted, so
    // that a failure is reported in the calling test and its ASSERT_TRUE ends that test.
    [[nodiscard]] testing::AssertionResult BringUpFirstBatter() {
        return Play(R"(
            tap 325 200
            press Auto Fill
            press Yes
            press Done
            see Select Batter Button
            press Batter ???
            press Add New Player ...
            fill Player's Name = Ada
            press Save
            press #1, Ada, Bench, RH
        )");
    }

    // Accepts whatever name and number the app offers for the new player.
    [[nodiscard]] testing::AssertionResult BringUpNewBatter() {
        return Play("press Next\npress Add New Player ...\npress Save\npress #...");
    }

    // The horizontal scroll offset: 0 on the strip's first page, 191 where the second begins.
    double StripPosition() {
        return App().Window().findChild<QQuickItem*>("scoreStrip")->property("contentX").toDouble();
    }
};

// Walks depth first, an item before its children, so equal trees give equal lists. A QPointer
// turns null when its item is destroyed, so an item made anew at the same address cannot pass for
// the old one.
void CollectItems(QQuickItem& item, std::vector<QPointer<QQuickItem>>& items) {
    items.emplace_back(&item);
    for (QQuickItem* child : item.childItems()) CollectItems(*child, items);
}

// The double, a ball and a foul make PC 3, TS 2 and TB 1. The picture is taken after the suspend
// and must come back pixel for pixel.
TEST_F(ScoringScreenTest, ASuspendedGameIsFoundAsItWas) {
    ASSERT_TRUE(BringUpFirstBatter());
    ASSERT_TRUE(Play(R"(
        tap 290 114
        press Remove Position
        tap 325 160
        press Double
        see Where was ball hit?
        # Under the message box.
        tap 240 125
        see #1 Ada
    )"));
    ASSERT_TRUE(BringUpNewBatter());
    ASSERT_TRUE(Play("tap 466 12\npress Foul\nsee PC: 3, Ks: 0, BBs: 0, TS: 2, TB: 1\nsuspend"));
    const QImage before = App().Shot();

    Kill();
    ASSERT_TRUE(Play("press Games\nwait 1\npress Visitor at Home...\npress Start"));
    EXPECT_TRUE(App().Shot() == before);
}

TEST_F(ScoringScreenTest, APitchRebuildsNoItem) {
    ASSERT_TRUE(BringUpFirstBatter());
    std::vector<QPointer<QQuickItem>> before;
    CollectItems(*App().Window().contentItem(), before);

    // At x 466 the pitch pad counts balls and at x 441 strikes. One ball, a strike, a foul and a
    // strike give PC 4, TS 3, TB 1 and, with the third strike, Ks 1, so the comparison spans a
    // whole strikeout.
    ASSERT_TRUE(Play(R"(
        tap 466 12
        tap 441 12
        press Foul
        tap 441 37
        see PC: 4, Ks: 1, BBs: 0, TS: 3, TB: 1
    )"));
    std::vector<QPointer<QQuickItem>> after;
    CollectItems(*App().Window().contentItem(), after);
    // Holds only if the same items are still there in the same order, with none destroyed, added
    // or moved.
    EXPECT_TRUE(after == before);
}

TEST_F(ScoringScreenTest, TheRosterAddsDeletesAndChooses) {
    EXPECT_TRUE(Play(R"(
        tap 325 200
        press Add New Player ...
        pick Number = 3
        pick Bats = LH
        pick Position = Catcher
        press Save
        press Add New Player ...
        see Player 2
        press Save
        absent Delete
        swipe left #1, Player 2, Bench, RH
        press Delete
        absent #1, Player 2, Bench, RH
        press <<
        see Select ShortField
        press >>
        swipe right #3, Player 1, Catcher, LH
        see Select Catcher
        press Done
        see Pitcher: #3 Player 1
    )"));
}

// The touch that closes a list must do nothing else: one of them lands on the pitch pad and others
// on Foul and Next, yet the pitch count at the end is still 0.
TEST_F(ScoringScreenTest, ATouchOutsideAListOrRosterOnlyClosesIt) {
    ASSERT_TRUE(BringUpFirstBatter());
    EXPECT_TRUE(Play(R"(
        tap 282 198
        # The empty end of the list is no outside.
        tap 300 250
        see Triple
        tap 466 12
        absent Triple
        # The history panel, the line score and the play-by-play are.
        tap 282 198
        tap 80 100
        absent Triple
        tap 282 198
        tap 80 300
        absent Triple
        drag 30 300 90 300
        tap 282 198
        tap 80 300
        absent Triple
        press Next
        # The buttons under the dimming are refused: Foul, Next, the menu.
        tap 442 62
        tap 435 305
        tap 14 15
        see Select Batter 2
        tap 80 100
        absent Delete Inning
        absent Select Batter 2
        see 1_ #1, Ada
        see PC: 0, Ks: 0, BBs: 0, TS: 0, TB: 0
    )"));
}

TEST_F(ScoringScreenTest, TheHintLetsOnlyTheToolbarBePressed) {
    ASSERT_TRUE(BringUpFirstBatter());
    // Eight more batters after Ada fill slots 2 to 9. The next batter asked for is therefore
    // number 10, until End Of Lineup brings Ada up again.
    for (int slot = 2; slot <= 9; ++slot) ASSERT_TRUE(BringUpNewBatter());
    EXPECT_TRUE(Play(R"(
        press Next
        tap 20 200
        press Hint
        absent Hint
        see Select Batter 10
        tap 20 200
        press Next
        see Hint
        press End Of Lineup
        absent Hint
        see 1_ #1,Ada
    )"));
}

TEST_F(ScoringScreenTest, TheMenuBarGivesWayToTheField) {
    ASSERT_TRUE(Play(R"(
        press Menu
        press Stats
        see Please complete the current task and try again.
        press Ok
        press Delete Inning
        see Delete the Top of the 1st Inning ?
        press No
        absent Delete Inning
    )"));
    ASSERT_TRUE(BringUpFirstBatter());
    // The tap at 466 1 falls on the open menu bar and must not reach the pad below, which the
    // count of 0 pitches confirms. Pressing Out then closes the bar and opens its list.
    EXPECT_TRUE(Play(R"(
        press Menu
        # The pitch pad lies under the bar.
        tap 466 1
        see Delete Inning
        press Out
        absent Delete Inning
        see StrikeOutLooking
        see PC: 0, Ks: 0, BBs: 0, TS: 0, TB: 0
    )"));
}

TEST_F(ScoringScreenTest, TheStripSnapsToAPageAndThePanelTurns) {
    ASSERT_TRUE(BringUpFirstBatter());
    ASSERT_TRUE(Play("press Out\npress StrikeOut\ndrag 30 300 90 300"));
    EXPECT_EQ(StripPosition(), 0);
    // Holding Next changes the half inning without moving the strip from its first page.
    ASSERT_TRUE(Play("see Visitor - Top of the 1st\nhold 435 305 2\nsee Home - Bottom of the 1st"));
    EXPECT_EQ(StripPosition(), 0);
    ASSERT_TRUE(Play("drag 150 300 90 300"));
    // A drag of 60 to the left is carried on to the start of the next page instead of stopping at
    // 60.
    EXPECT_EQ(StripPosition(), 191);
    EXPECT_TRUE(Play(R"(
        hold 47 252 1
        see Move to top of the 1st ?
        press Yes
        drag 40 100 120 100
        see No earlier at-bats for this batter
        drag 120 100 40 100
        see Top of 1st, 1st At Bat
    )"));
}

TEST_F(ScoringScreenTest, AWideLineScoreReturnsToItsTotalsWithTheNextPitch) {
    ASSERT_TRUE(BringUpFirstBatter());
    // The long team name widens the line score, so that its end lies beyond the page start at 191.
    // Only a pitch scrolls there; confirming the name does not.
    ASSERT_TRUE(Play("hold 12 252 1\nfill Name = North Shore Wanderers Athletic Club\npress Confirm"));
    EXPECT_EQ(StripPosition(), 191);
    ASSERT_TRUE(Play("tap 466 12"));
    const double end = StripPosition();
    EXPECT_GT(end, 230);
    ASSERT_TRUE(Play("hold 125 252 1\nsee Move to top of the 1st ?\npress No\ndrag 150 300 90 300"));
    EXPECT_EQ(StripPosition(), 191);
    ASSERT_TRUE(Play("press Foul"));
    // The foul has to bring back the very offset that the first pitch scrolled to, after the drag
    // left the strip at 191.
    EXPECT_EQ(StripPosition(), end);
}

// A game left without a pitcher asks for him when it is taken up again, and counts the pitches meanwhile.
TEST_F(ScoringScreenTest, PitchesCountWhileThePitcherIsStillToBeNamed) {
    ASSERT_TRUE(Play(R"(
        tap 325 200
        press Done
        press Batter ???
        press Add New Player ...
        press Save
        press #1, Player 1...
        tap 441 12
        suspend
    )"));
    Kill();
    // One strike before the suspend and two after it make PC 3 and TS 3, but Ks stays 0 because a
    // foul is no third strike. The same line is looked for again after Hurler is named, since
    // naming him must not reset the count.
    EXPECT_TRUE(Play(R"(
        press Games
        wait 1
        press Visitor at Home...
        press Start
        see Tap Screen to Set Fielders
        tap 441 37
        press Foul
        see PC: 3, Ks: 0, BBs: 0, TS: 3, TB: 0
        tap 325 200
        press Add New Player ...
        fill Player 1 = Hurler
        press Save
        press #1, Hurler...
        press Done
        see Pitcher: #1 Hurler
        see PC: 3, Ks: 0, BBs: 0, TS: 3, TB: 0
    )"));
}

// The pitcher who left at 3-1 is charged with the walk that his reliever completes, and the pitcher line, the
// StatFame file and the MaxPreps file all say so, also once the game is taken up again.
TEST_F(ScoringScreenTest, AWalkOnACountForTheBatterGoesBackToThePitcherBeforeEverywhere) {
    ASSERT_TRUE(BringUpFirstBatter());
    // Rusk throws one pitch, the fourth ball, yet his BBs stay 0. The line is checked before the
    // suspend and again after the restart.
    const std::string relieverLine = "see Pitcher: #10 Rusk\nsee PC: 1, Ks: 0, BBs: 0, TS: 0, TB: 1\n";
    ASSERT_TRUE(Play(R"(
        tap 466 12
        tap 466 37
        tap 441 12
        tap 466 62
        see PC: 4, Ks: 0, BBs: 0, TS: 1, TB: 3
        tap 327 189
        press Sub Fielder
        press Add New Player ...
        fill Player's Name = Rusk
        press Save
        press #10, Rusk...
        see PC: 0, Ks: 0, BBs: 0, TS: 0, TB: 0
        tap 466 62
    )" + relieverLine +
                     "suspend"));
    Kill();
    ASSERT_TRUE(Play("press Games\nwait 1\npress Visitor at Home...\npress Start\n" + relieverLine +
                     "tap 14 15\ntap 56 29\nsee Stats for..."));

    // Batters faced, walks and pitches of the starter (#1) and of Rusk (#10).
    std::vector<std::string> statFame;
    for (const std::string& line : Split(*documents.Read("Visitor+at+Home_SF.csv"), '\n')) {
        const std::vector<std::string> fields = Split(line, ',');
        // The size is tested first, which keeps the at() calls below in range and passes over
        // lines of another layout. Indexes count from 0.
        if (fields.size() != 145 || !IsOneOf(fields.front(), "Player 1", "Rusk")) continue;
        // The pitcher's BF, BB and PC.
        statFame.push_back(fields.front() + " " + fields.at(111) + "/" + fields.at(118) + "/" +
                           fields.at(134));
    }
    EXPECT_THAT(statFame, ElementsAre("Player 1 1/1/4", "Rusk 0/0/1"));
    std::vector<std::string> maxPreps;
    for (const std::string& line : Split(*documents.Read("Visitor+at+Home_mpH.txt"), '\n')) {
        const std::vector<std::string> fields = Split(line, '|');
        // Here the first field is the uniform number, and 51 fields are enough for the highest
        // index used, 48.
        if (fields.size() < 51 || !IsOneOf(fields.front(), "1", "10")) continue;
        maxPreps.push_back(fields.front() + " " + fields.at(34) + "/" + fields.at(43) + "/" + fields.at(48));
    }
    EXPECT_THAT(maxPreps, ElementsAre("1 1/1/4", "10 0/0/1"));
}

// Each suspend comes while something is still open, the last one with a name typed but not saved.
// The script then simply goes on with the next answer, and Bea at bat shows that the typed name
// was kept.
TEST_F(ScoringScreenTest, WhatIsBeingAskedOutlastsASuspend) {
    ASSERT_TRUE(BringUpFirstBatter());
    EXPECT_TRUE(Play(R"(
        press Out
        suspend
        press FlyOut
        suspend
        tap 325 57
        press Done
        tap 325 110
        tap 180 35
        suspend
        press Yes
        see RBIs: 1
        press Next
        press Add New Player ...
        fill Player's Name = Bea
        suspend
        press Save
        hold 240 106 2
        see 2_ #2, Bea
    )"));
}

TEST_F(ScoringScreenTest, AClickThatJittersIsATap) {
    // Scales content units to window pixels, multiplying before dividing so that only the final
    // result is rounded. The pointer moves one pixel between press and release, and Settle lets
    // the screen catch up before the next click.
    const auto click = [this](QPoint unit) {
        QQuickWindow* window = &App().Window();
        const QPoint pixel = unit * window->width() / kContentWidth;
        QTest::mousePress(window, Qt::LeftButton, {}, pixel);
        QTest::mouseMove(window, pixel + QPoint(1, 1), 10);
        QTest::mouseRelease(window, Qt::LeftButton, {}, pixel + QPoint(1, 1), 10);
        App().Settle();
    };
    ASSERT_TRUE(BringUpFirstBatter());
    // The walk puts Ada on first base, so the next batter's single has to raise the question of
    // where she goes.
    ASSERT_TRUE(Play("tap 367 197\npress BaseOnBalls"));
    ASSERT_TRUE(BringUpNewBatter());
    click({367, 197});  // first base
    click({300, 95});   // "Single"
    click({325, 157});  // the hit, which lands on second base
    ASSERT_TRUE(Play("see Runner from 1st goes to?"));
    click({325, 157});
    EXPECT_TRUE(Play("absent Runner from...\nsee 1B"));
}

}  // namespace
}  // namespace tallyvane
