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

// Takes back the last event of an at-bat of the half on show and tells which it was. A strikeout or a walk
// goes together with its deciding pitch. What the event did to other at-bats stays.
std::optional<ACTIONS> undoAction(GameRecord& game, int atBatIndex);

// Gives a new last at-bat of the half on show the pitchers whom the runners' events name from one that stood
// at its index before and was dropped: each in a slot of his own, relieved before its first action.
void RestoreRelievedPitchers(GameRecord& game);

// Takes the last at-bat of the half on show away. The runners' events that were logged while it was on show
// keep its index, but no longer name a pitcher slot of it. Of those who were relieved during it, 0 names the
// one who pitched the at-bat before, and n the n-th who came in during it; the last one on the mound is named
// by none.
void RemoveLastAtBat(GameRecord& game);

}  // namespace tallyvane
