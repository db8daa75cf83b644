#pragma once

#include "core/game_record.h"

// Putting one player's name in the place of another's, through plays that are already in the book.
// Each works with copies of the players, since the records that they come from may be among those rewritten.
namespace tallyvane {

// From the given at-bat of the half on show onwards, the plays and turns at bat of a fielder are those of
// his substitute. In the at-bat on show the one who leaves keeps what he did, unless nobody held the
// position.
void ReplaceFielder(GameRecord& game, PlayerId old, LineupEntry substitute, int fromAtBat);

// The same for the batter on show, from the given at-bat of the half on show onwards.
void ReplaceBatter(GameRecord& game, const PlayerId& old, const PlayerId& substitute, int fromAtBat);

// From the at-bat on show up to the given inning, each of two fielders has the other's plays, and with
// the batting order his turns at bat too. The pitchers and fielders of the at-bat on show are left alone.
void ReplaceSwapFielders(GameRecord& game, LineupEntry a, LineupEntry b, bool withBattingOrder,
                         int lastInning);

// Another player of the side who already goes by the new name and number, and whom a rename would make one
// with the renamed player for good.
std::optional<PlayerId> TeammateKnownAs(const GameRecord& game, Side side, const PlayerId& old,
                                        const PlayerId& renamed);

// Everywhere in the game. Of the pitchers of record, only those of the side.
void RenamePlayer(GameRecord& game, Side side, const PlayerId& old, const PlayerId& renamed);

}  // namespace tallyvane
