#pragma once

#include <optional>

#include "core/game_record.h"

namespace tallyvane {

// Logs an event on an at-bat of the half on show, with that at-bat's count as it stands.
void saveAction(const GameRecord& game, AtBatRecord& atBat, ACTIONS action);

// Takes an entry out of the log and leaves the others with the pitchers whom they belong to.
void RemoveAction(AtBatRecord& atBat, int number);

// Takes back the at-bat's last event and tells which it was. A strikeout or a walk goes together with its
// deciding pitch. What the event did to other at-bats stays.
std::optional<ACTIONS> undoAction(AtBatRecord& atBat);

}  // namespace tallyvane
