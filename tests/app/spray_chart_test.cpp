/*
 * Checks which balls the spray chart marks under its filters by reading pixels from a screenshot.
 * Rings turns the picture into one letter for each ball hit in the first inning, and the test
 * compares that string after each script. A second test opens the chart in a game without named
 * players.
 */
#include "tests/app/saved_game_test.h"

namespace tallyvane {
namespace {

class SprayChartTest : public SavedGameTest {
protected:
    // For each ball of the game, in order, the ring that is drawn there: blue, red or none.
    std::string Rings() {
        // The shot may be larger than the content by a whole factor. Each probe is rounded to a
        // content unit, 4 to the right of where the ball fell, and then scaled.
        const QImage shot = App().Shot();
        const int scale = shot.width() / kContentWidth;
        std::string rings;
        for (const HalfInningRecord* half : {&game.Innings[0].Top, &game.Innings[0].Bottom}) {
            for (const AtBatRecord& atBat : half->AtBats) {
                if (!atBat.HitTo) continue;
                const QColor ring =
                    shot.pixelColor(QPointF(atBat.HitTo->x + 4, atBat.HitTo->y).toPoint() * scale);
                rings += ring == Qt::blue ? 'b' : ring == Qt::red ? 'r' : '-';
            }
        }
        return rings;
    }
};

TEST_F(SprayChartTest, FiltersByTeamBatterAndFirstPitcher) {
    ASSERT_TRUE(OpenGame());
    // Each step builds on the filters left by those before it. Choosing H1 gives "brr--" and
    // Relief "---r-", which together make the "brrr-" of ALL pitchers.
    const std::pair<std::string, const char*> steps[]{
        {kSprayChart + "see #1, V1\nsee #3, H3", "-----"},
        {"press Batter\npress #21, Relief", "----b"},
        {"press Switch Batting Team\nabsent #21, Relief", "-----"},
        {"press Batter\npress ALL", "-----"},
        {"press Pitcher\npress ALL", "brrr-"},
        {"press ALL\npress #1, H1", "brr--"},
        {"press #1, H1\npress #21, Relief", "---r-"},
        {"press Batter\ntap 441 12\nabsent #2, V2", "---r-"},
        {"press Batter\npress #2, V2", "-----"},
        {"back\nabsent - Batter Out\n" + kSprayChart + "press Batter\npress ALL", "----b"},
    };
    for (const auto& [script, rings] : steps) {
        ASSERT_TRUE(Play(script));
        EXPECT_EQ(Rings(), rings) << script;
    }
}

TEST_F(SprayChartTest, OpensBeforeAnybodyIsNamedWhileTheViewersRefuse) {
    const std::string refusal = "see Please complete the current task and try again.\npress Ok\n";
    EXPECT_TRUE(Play("press Games\npress New\npress Start\npress Start\n" + kStats + refusal +
                     "tap 133 29\n" + refusal + R"(
        tap 211 29
        see ALL
        absent #...
        press Done
        see Tap Screen to Set Fielders
    )"));
}

}  // namespace
}  // namespace tallyvane
