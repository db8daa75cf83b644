#pragma once

#include <span>

#include "reports/column.h"

// The columns that the HTML report and the StatFame export share, each group in its order. StatFame knows a
// column by its place, so none may be moved, added or dropped.
namespace tallyvane {

std::span<const Column<GeneralStatsRecord>> BattingColumns();
std::span<const Column<GeneralStatsRecord>> RunningColumns();
std::span<const Column<PitcherStatsRecord>> PitchingColumns();
std::span<const Column<FielderStatsRecord>> FieldingColumns();

}  // namespace tallyvane
