#pragma once

#include "core/game_record.h"

// Moving through the game, and its growing by half-innings. After each move the at-bat on show exists,
// and the selected slot is that of its batter, or the one that it waits for.
namespace tallyvane {

// Top of the first, with nobody in the field or in the lineup.
GameRecord NewGame(TeamRecord home, TeamRecord visitor);

// "Home" or "Visitor", without players.
TeamRecord DefaultTeam(Side side);

// An at-bat of the half on show, or the new one after its last.
void ShowAtBat(GameRecord& game, int index);

// The last at-bat of that half that has its batter, or else the first.
void ShowEndOfHalfInning(GameRecord& game, int inning, bool topHalf);

// Takes up a game that was read from a file where it was left.
void ResumeGame(GameRecord& game);

// Removes the at-bats at the end of the half on show in which nothing happened, except its first. The
// display may then stand beyond the half and has to be moved.
void DropEmptyAtBats(GameRecord& game);

// A new inning starts with the lineups of the one before.
void ShowNextHalfInning(GameRecord& game);

struct SideTotals {
    int home = 0;
    int visitor = 0;
};

struct LineScoreTotals {
    SideTotals runs;
    SideTotals hits;
    SideTotals errors;
};

// The sums of what ComputeRHELOB has stored in the halves.
LineScoreTotals lineScoreTotals(const GameRecord& game);

}  // namespace tallyvane
