#pragma once

#include <vector>

#include "core/game_record.h"

// Who is listed on one team's part of the score sheet.
namespace tallyvane {

// Everyone who stood in a batting slot, in order, and a player again for each new position.
using SlotList = std::vector<LineupEntry>;

// The lists of the slots from the first up to the first that nobody held.
std::vector<SlotList> SlotLists(const GameRecord& game, Side side);

std::vector<LineupEntry> FieldersWhoDidNotBat(const GameRecord& game, Side side);

}  // namespace tallyvane
