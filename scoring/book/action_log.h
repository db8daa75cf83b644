#pragma once

#include <optional>

#include "core/game_record.h"

namespace tallyvane {

// Logs an event on an at-bat of the half on show, with that at-bat's count as it stands. A runner's event,
// logged on his own earlier at-bat, also notes the pitcher slot of the at-bat on show.
void saveAction(const GameRecord& game, AtBatRecord& atBat, ACTIONS action);

// Takes an entry out of the log of an at-bat of the half on show, and leaves the others with the pitchers
// whom they belong to.
void RemoveAction(GameRecord& game, int atBatIndex, int number);

// Whether a runner's event, logged while the half's at-bat of that index was on show, names the pitcher of
// that at-bat's slot as the one then on the mound.
bool RunnersEventsName(const HalfInningRecord& half, int atBatIndex, int slot);

// Takes back the last event of an at-bat of the half on show and tells which it was. A strikeout or a walk
// goes together with its deciding pitch. What the event did to other at-bats stays.
std::optional<ACTIONS> undoAction(GameRecord& game, int atBatIndex);

// Takes the last at-bat of the half on show away. The runners' events that were logged while it was on show
// keep its index, but no longer name a pitcher slot of it: 0 for the one who pitched the at-bat before, where
// he was relieved during this one, and none for the last one on the mound.
void RemoveLastAtBat(GameRecord& game);

}  // namespace tallyvane
