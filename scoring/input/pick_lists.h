#pragma once

#include <span>
#include <string_view>

#include "scoring/input/scoring_state.h"

namespace tallyvane {

// The rows of a mode's pick list; none for a mode without one.
std::span<const std::string_view> SmallListStrings(GAME_MODE mode);

// Applies a row, from 1, of the open pick list.
void onRowTouchSmallList(ScoringState& state, int row);

}  // namespace tallyvane
