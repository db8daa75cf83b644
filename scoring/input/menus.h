#pragma once

#include "scoring/input/scoring_state.h"

// The menus of a position, a runner and the batter, and those of their rows that are more than a change of
// mode.
namespace tallyvane {

void OpenPositionMenu(ScoringState& state, POSITION position);
void OpenRunnerMenu(ScoringState& state, int base);

// The batting team's roster while the order is being built, else the batter's menu.
void onBatterButton(ScoringState& state);
void onRenameBatter(ScoringState& state);
void onAddRBI(ScoringState& state);

// For the position whose label was tapped.
void onAssignFielder(ScoringState& state);
void onRemovePosition(ScoringState& state);
void onErrorExtendedAtBat(ScoringState& state);
void onSwapWith(ScoringState& state, POSITION other);

}  // namespace tallyvane
