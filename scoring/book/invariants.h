#pragma once

#include <optional>

#include "core/game_record.h"
#include "core/league_options.h"
#include "core/result.h"

namespace tallyvane {

// What holds of a game after every touch, when all of it was scored under these rules. A failure names
// the first thing that does not, and where.
Result<> CheckInvariants(const GameRecord& game, const LeagueOptions& rules);

// A saved game may have been scored under rules that allowed longer counts than those of today.
LeagueOptions WidenedToFit(LeagueOptions rules, const GameRecord& game);

// A game as read from its file, fit to be scored on: what the app never writes but can put right is put
// right (an at-bat without a pitcher faces the half's pitcher of that moment, and a pitcher's stretch ends
// with the log at the latest), and then the game, taken up where it was left, must hold every invariant
// under the rules widened to fit it. None when it does not.
std::optional<GameRecord> MendedGame(GameRecord game, const LeagueOptions& rules);

// What the scorer is told of a game file, or a restoration point, that cannot be read or mended.
inline constexpr const char* kDamagedGameFile = "Unable to open this game file.  It may be corrupt ?";

}  // namespace tallyvane
