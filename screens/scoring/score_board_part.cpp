/*
 * Publishes the score board, then signals playChanged if the displayed at-bat or the content of
 * its half-inning has changed.
 */
#include "screens/scoring/score_board_part.h"

#include "scoring/book/cursor.h"

namespace tallyvane {

void ScoreBoardPart::Refresh() {
    Publish(shown_, DrawScoreBoard(state_));

    const GameRecord& game = state_.currentGame;
    // Compared apart from the view, so that other changes on the board do not count as play.
    if (atBatIndex_ == game.DisplayAtBatIndex && half_ == getCurrentHalfInning(game)) return;
    atBatIndex_ = game.DisplayAtBatIndex;
    half_ = getCurrentHalfInning(game);
    emit playChanged();
}

}  // namespace tallyvane
