#pragma once

#include "core/game_record.h"
#include "core/league_options.h"
#include "core/result.h"

namespace tallyvane {

// What holds of a game after every touch, when all of it was scored under these rules. A failure names
// the first thing that does not, and where.
Result<> CheckInvariants(const GameRecord& game, const LeagueOptions& rules);

}  // namespace tallyvane
