#pragma once

#include <string>

#include "core/game_record.h"

// Rosters, and the first filling of the field and of the batting order.
namespace tallyvane {

// Whether he has batted or run for the half's batting team, and so cannot come in again.
bool AlreadyInLineup(const HalfInningRecord& half, const PlayerId& player);

bool AlreadyInField(const HalfInningRecord& half, const PlayerId& player);

// One who runs for a player without a position is listed among the fielders all the same. That entry has to
// go when he gets a position, or his own substitute would take it over in place of the real one.
void RetireEntryWithoutPosition(HalfInningRecord& half, const PlayerId& player);

int FindNextAvailUniformNumber(const TeamRecord& team);
std::string FindNextAvailPlayerName(const TeamRecord& team);

// An entry that takes effect with the at-bat on show.
LineupEntry NewEntry(const GameRecord& game, const PlayerRecord& player, POSITION position);

// The same for a slot of the batting team, under the position that he holds in the field.
LineupEntry NewBattingEntry(const GameRecord& game, const PlayerRecord& player, int slot);

// Where a player of the batting team fields; Bench when he does not.
POSITION LookupBattersFieldingPosition(const GameRecord& game, const PlayerId& player);

// No history is made: a holder of the position is simply overwritten. Plays that were credited to the
// empty position become the player's.
void SetFielder(GameRecord& game, POSITION position, const PlayerRecord& player);

// Fills the empty ones of the nine usual positions from the roster, inventing the players that it lacks. Each
// comes in as if he had been chosen for his position from the roster.
void AutoFillFielders(GameRecord& game);

// Fills the selected slot, for which the at-bat on show is waiting.
void AddBatter(GameRecord& game, const PlayerRecord& player, bool asDesignatedHitter);

// Makes him the batter of the at-bat on show; only its runner when the batter has already reached base.
void SendToPlate(GameRecord& game, const LineupEntry& batter);

// Closes the order before the selected slot and brings up its first batter. False while there is none.
[[nodiscard]] bool EndLineup(GameRecord& game);

// Whether the at-bat on show is the untouched one that EndLineup brought up, with none after it.
bool CanUndoEndOfLineup(const GameRecord& game);
void UndoEndOfLineup(GameRecord& game);

// The at-bats of a slot over all top halves or all bottom halves.
int TimesBatted(const GameRecord& game, int battingOrder, bool topHalf);

void SetDesignatedHitter(TeamRecord& team, const LineupEntry& entry);
void DropDesignatedHitter(TeamRecord& team);

// Makes one of the fielding team's batters its designated hitter, as if he had been from the start.
void NameDesignatedHitter(GameRecord& game, const PlayerRecord& player);

}  // namespace tallyvane
