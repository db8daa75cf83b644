#pragma once

#include "core/game_record.h"
#include "core/league_options.h"

// Changes of players, from the at-bat on show onwards. None edits an entry: the old one is retired and a
// new one appended, also in the later innings that are already in the book.
namespace tallyvane {

// He also takes the batting slot of the man he replaces. The position may be DesignatedHitter.
void SubstituteFielder(GameRecord& game, POSITION position, const PlayerRecord& player);

// A substitute takes over the batter's place in the field as well; a pinch hitter only bats. The batter who
// leaves with two strikes is noted on the at-bat: a strikeout that the new one completes is his.
// One who comes in while the play of the at-bat on show is still being entered takes the slot from the next
// at-bat on, and leaves that play and its runner to the batter who made it.
enum class BatterChange { Substitute, PinchHitter };
enum class BatterEnters { AtBatOnShow, NextAtBat };
void SubstituteCurrentBatter(GameRecord& game, const LeagueOptions& rules, const PlayerRecord& player,
                             BatterChange change, BatterEnters enters);

// A pinch runner stays in the game; a courtesy runner only makes this trip around the bases.
void SubstituteCurrentRunner(GameRecord& game, int runner, const PlayerRecord& player);
void SendCourtesyRunner(GameRecord& game, int runner, const PlayerRecord& player);

// False when the fielder on show at either position has been replaced later in this half.
bool CanSwapFielders(const GameRecord& game, POSITION first, POSITION second);
void SwapFielders(GameRecord& game, POSITION first, POSITION second, bool withBattingOrder);

}  // namespace tallyvane
