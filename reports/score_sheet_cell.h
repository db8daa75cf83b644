#pragma once

#include <string>

#include "core/game_record.h"
#include "core/league_options.h"
#include "reports/svg_document.h"

// One box of the score sheet.
namespace tallyvane {

// The box begins kCellRise above its origin.
inline constexpr double kCellWidth = 103.8;
inline constexpr double kCellHeight = 94;
inline constexpr double kCellRise = 2;

// The groups that a document with cells must define.
std::string CellDefinitions();

// Draws the marks of the half's n-th at-bat and lays the empty cell, with its field, boxes and border, over
// them.
void WriteSVGAtBat(SvgDocument& svg, const HalfInningRecord& half, int n, const LeagueOptions& rules,
                   SvgPoint origin);

}  // namespace tallyvane
