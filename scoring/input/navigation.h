#pragma once

#include "scoring/input/input.h"

// Whatever moves the display first ends the open list or prompt, so that no choice lands on another at-bat.
namespace tallyvane {

void onNext(ScoringState& state);
void onPrev(ScoringState& state);
void onDeleteLastHalf(ScoringState& state);

// Holding an inning's cell offers to move there; holding a team's name renames the team.
void statViewListener(ScoringState& state, const LineScoreTouch& touch);

}  // namespace tallyvane
