#pragma once

#include "core/game_record.h"

namespace tallyvane {

// Whether the last half-inning that has been begun is a top half.
bool LastHalfIsTop(const GameRecord& game);

// Takes that half out of the game together with the changes of players that were made during it. The top
// of the first stays.
void DeleteLastHalfInning(GameRecord& game);

}  // namespace tallyvane
