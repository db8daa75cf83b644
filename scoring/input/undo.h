#pragma once

#include "scoring/input/scoring_state.h"

// The Undo button and its menu.
namespace tallyvane {

// Takes back the last thing entered: a pending swap, a tapped fielder, or an event. Held, it opens the menu.
void onUndo(ScoringState& state);

void UndoLastEvent(ScoringState& state);
void onCreateRestorationPoint(ScoringState& state);
void onRestorePointChosen(ScoringState& state, int row);

}  // namespace tallyvane
