/*
 * Fills the two pages of the strip and places the highlight of a pressed part. The line score has
 * a column for each inning, followed by the totals. The width of the team names is measured once
 * and used for both the name column and the highlight, so the two agree.
 */
#include "scoring/view/score_board_view.h"

#include <fmt/core.h>

#include "core/notation.h"
#include "scoring/book/cursor.h"
#include "scoring/book/innings.h"

namespace tallyvane {
namespace {

std::string UpdatePlayByPlay(const GameRecord& game) {
    std::string text =
        fmt::format("{} - {}\n", getCurrentOffensiveTeam(game).TeamInfo.TeamName, HalfInningName(game));
    for (const AtBatRecord& atBat : getCurrentHalfInning(game).AtBats) text += AtBat2String(atBat) + '\n';
    return text;
}

std::vector<ScoreColumn> DrawScoreBoardUpdates(const GameRecord& game) {
    std::vector<ScoreColumn> columns;
    for (int n = 1; n <= Count(game.Innings); ++n) {
        const InningRecord& inning = Nth(game.Innings, n);
        const bool onShow = n == game.DisplayInningIndex;
        // The visitor bats in the top half, so Top supplies the first number. In the column of the
        // inning on show one flag is set; in the other columns neither is.
        columns.push_back({std::to_string(n), inning.Top.Runs, inning.Bottom.Runs, onShow && game.TopHalf,
                           onShow && !game.TopHalf});
    }
    const LineScoreTotals totals = lineScoreTotals(game);
    // The flags are left out and stay false, since a total belongs to no half.
    columns.push_back({"R", totals.runs.visitor, totals.runs.home});
    columns.push_back({"H", totals.hits.visitor, totals.hits.home});
    columns.push_back({"E", totals.errors.visitor, totals.errors.home});
    return columns;
}

std::optional<Box> PressedPart(const Highlight& highlight, double nameWidth) {
    // With names 60 wide the first inning begins at 192 + 60 + 8 = 260, and the third at 260 + 2 *
    // 18 = 296.
    const double firstColumn = kLineScoreLeft + nameWidth + 8;
    switch (highlight.kind) {
        case Highlight::Kind::TeamName:
            return Box{kLineScoreLeft, highlight.topRow ? 11.0 : 28.0, nameWidth + 10, 22};
        case Highlight::Kind::InningCell:
            return Box{firstColumn + (highlight.number - 1) * kLineScoreColumnWidth,
                       highlight.topRow ? 13.0 : 30.0, kLineScoreColumnWidth, 18};
        // Kinds such as Base are shown on the field and have no box in the strip.
        default: return std::nullopt;
    }
}

}  // namespace

ScoreBoardView DrawScoreBoard(const ScoringState& state) {
    const GameRecord& game = state.currentGame;
    const double nameWidth = nameColumnWidth(state);
    return {
        .playByPlay = UpdatePlayByPlay(game),
        .visitor = game.Visitor.TeamInfo.TeamName,
        .home = game.Home.TeamInfo.TeamName,
        .nameColumnWidth = nameWidth,
        .columns = DrawScoreBoardUpdates(game),
        .pressed = state.highlight ? PressedPart(*state.highlight, nameWidth) : std::nullopt,
    };
}

}  // namespace tallyvane
