#pragma once

#include "scoring/input/input.h"

namespace tallyvane {

// Decides by the mode and the tap targets what a touch on the field means.
void onScreenTap(ScoringState& state, const ScreenTouch& touch);

}  // namespace tallyvane
