/*
 * Plays nine full innings, saving and reopening the game after each, and then checks the runs and
 * whose turn it is.
 */
#include <gtest/gtest.h>

#include "core/line_score.h"
#include "scoring/book/cursor.h"
#include "tests/support/scorer.h"

namespace tallyvane {
namespace {

TEST(WholeGame, NineInningsAreScoredSavedAndReopened) {
    Scorer scorer;
    scorer.Play("start");
    for (int inning = 1; inning <= 9; ++inning) {
        // Five visitors bat, one scoring, so nine innings make 45 at-bats, five full rounds of the
        // order.
        scorer.Play("double; up; single; home; up; 6-3; second; up; K; up; strike; ball; K; up");
        scorer.Play("homer; up; side out; reopen");
    }
    const GameRecord& game = scorer.Game();
    EXPECT_EQ(RunsOf(game, Side::VISITOR), 9);
    EXPECT_EQ(RunsOf(game, Side::HOME), 9);
    EXPECT_EQ(game.DisplayInningIndex, 10);
    EXPECT_EQ(getCurrentAtBat(game).Batter->Name, "V1");  // after 45 batters
}

}  // namespace
}  // namespace tallyvane
