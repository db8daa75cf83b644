/*
 * Runs the drawing, encoding and report code over one game and throws through Require when a
 * result is unusable. DeriveViews discards what it draws, RequireReadsBack compares a whole round
 * trip, and WriteReports asks only that something comes out.
 */
#include "tests/random/game_checks.h"

#include "core/record_json.h"
#include "reports/score_sheet.h"
#include "reports/show_stats.h"
#include "scoring/view/field_view.h"
#include "scoring/view/history_view.h"
#include "scoring/view/prompt_view.h"
#include "scoring/view/roster_view.h"
#include "scoring/view/score_board_view.h"
#include "tests/support/require.h"

namespace tallyvane {

void DeriveViews(const ScoringState& state) {
    DrawCurrentAtBat(state);
    DrawSmallAtBats(state.currentGame, HistoryOf::HalfInning, state.services.rules);
    DrawSmallAtBats(state.currentGame, HistoryOf::Batter, state.services.rules);
    DrawScoreBoard(state);
    DrawRoster(state);
    ShowMessage(state);
}

void RequireReadsBack(const GameRecord& game) {
    Require(DecodeGame(EncodeGame(game)) == game, "the game does not read back as it was written");
}

void WriteReports(GameRecord& game, const Scorer& scorer, std::initializer_list<Side> sheets) {
    // The game may be changed here, so a caller who still needs it as it was passes a copy.
    Require(static_cast<bool>(ShowStats(game, scorer.rules, scorer.documents, "Game.gam")), "no statistics");
    for (const Side side : sheets) {
        Require(!ScoreSheetSvg(game, side, scorer.rules, "").empty(), "no score sheet");
    }
}

}  // namespace tallyvane
