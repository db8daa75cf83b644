#pragma once

#include "core/game_record.h"
#include "core/league_options.h"
#include "reports/svg_document.h"

namespace tallyvane {

inline constexpr double kSheetMargin = 20;

// How far the sections written so far reach.
struct SheetEdges {
    double right = 0;  // of the rightmost cell
    double bottom = 0;
};

// Writes one team's part of the score sheet below what is there: its lineup, at-bats and totals.
SheetEdges WriteSection(SvgDocument& svg, const GameRecord& game, Side side, const LeagueOptions& rules,
                        SheetEdges edges);

}  // namespace tallyvane
