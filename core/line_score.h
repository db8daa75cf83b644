#pragma once

#include "core/game_record.h"
#include "core/league_options.h"

namespace tallyvane {

// Stores the half's runs, hits, errors and runners left on base in the half itself.
void ComputeRHELOB(HalfInningRecord& half, const LeagueOptions& rules);

// The same for every half of the game.
void ComputeRHELOB(GameRecord& game, const LeagueOptions& rules);

// The sums of what ComputeRHELOB has stored. A side's errors are those that it made in the field.
int RunsOf(const GameRecord& game, Side side);
int HitsOf(const GameRecord& game, Side side);
int ErrorsOf(const GameRecord& game, Side side);

// Stores the sums of the runs as HomeScore and VisitorScore.
void ComputeFinalScore(GameRecord& game);

// The sides whose pitchers the win and the save, and the loss, go to, by the runs that ComputeRHELOB has
// stored. In a tie all three go to the visitors.
Side WinningSide(const GameRecord& game);
Side LosingSide(const GameRecord& game);

struct PitchCountLine {
    int PC = 0;
    int StrikeOuts = 0;
    int Walks = 0;
    int Strikes = 0;
    int Balls = 0;

    bool operator==(const PitchCountLine&) const = default;
};

// The whole game's counts of a pitcher of the side that is in the field in the half on show.
PitchCountLine GetPitcherStats(const GameRecord& game, const PlayerId& pitcher, const LeagueOptions& rules);

}  // namespace tallyvane
