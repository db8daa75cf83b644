#pragma once

#include "core/game_record.h"
#include "core/league_options.h"
#include "core/statistics/team_game_stats.h"

namespace tallyvane {

// The statistics of HOME or of VISITOR. Shutouts and the pitchers of record go by the Runs that the halves
// hold, so those must be up to date (see ComputeRHELOB).
TeamGameStats ParseGame(const GameRecord& game, Side side, const LeagueOptions& rules);

}  // namespace tallyvane
