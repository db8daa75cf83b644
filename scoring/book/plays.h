#pragma once

#include <vector>

#include "core/game_record.h"
#include "core/league_options.h"

// What happens at the plate, in the at-bat on show.
namespace tallyvane {

// Whether there is a batter, and he is still at the plate.
bool IsBatterUp(const AtBatRecord& atBat);

// Two strikes, under the usual rules.
bool IsOneStrikeFromOut(const AtBatRecord& atBat, const LeagueOptions& rules);

// Each is ignored unless a batter is up. The deciding strike or ball ends the at-bat.
void RecordStrike(GameRecord& game, const LeagueOptions& rules);
void RecordBall(GameRecord& game, const LeagueOptions& rules);
void RecordFoul(GameRecord& game, const LeagueOptions& rules);

// Also moves the runners whom a walk, a hit batsman or a home run moves.
void RecordOnBase(GameRecord& game, const LeagueOptions& rules, BATTER_ON_BASE kind, int base);

// Whether the bases hold enough players for the outs of such a play: besides the batter on show, who is at
// the plate or one of them, the runners ahead of him.
bool HasPlayersToPutOut(const GameRecord& game, PLAYER_OUT kind);

// Whether the half has outs left for all that such a play puts out. A runner's out in a double play may
// come after the other out of it: the batter's, or another runner's, made while the at-bat was on show.
bool HasOutsLeftFor(const GameRecord& game, const LeagueOptions& rules, PLAYER_OUT kind, bool ofRunner);

// The runners whom a double or triple play puts out. A double play takes one; with a choice of several,
// the scorer has to be asked, and says which by his place in RunnersAhead.
struct RunnerOut {
    int atBatIndex = 0;
    PLAYER_OUT kind = PLAYER_OUT::ForcedOut;
};
std::vector<RunnerOut> UpdateRunnersDoublePlay(const GameRecord& game, int choice = 1);
std::vector<RunnerOut> UpdateRunnersTriplePlay(const GameRecord& game);

// The runners' outs are numbered before the batter's.
void RecordBatterOut(GameRecord& game, const LeagueOptions& rules, PLAYER_OUT kind,
                     const std::vector<RunnerOut>& runners = {});

// Marks a batter or a runner out, as the half's next out. A runner's out while the batter on show is still up
// is noted as one that his play had no part in.
void RecordOut(GameRecord& game, int atBatIndex, PLAYER_OUT kind);

// Runs batted in by hand: after 4 comes 0. The first is logged and can be undone, the second is not.
void AddLoggedRBI(GameRecord& game);
void CycleRBIs(AtBatRecord& atBat);

}  // namespace tallyvane
