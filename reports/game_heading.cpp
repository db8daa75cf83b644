/*
 * Writes the two texts that head a game's documents: the teams, visitor first, and a line joined
 * from those of date, time and place that the record holds.
 */
#include "reports/game_heading.h"

#include <fmt/core.h>

#include "core/one_based.h"

namespace tallyvane {

std::string Matchup(const GameRecord& game) {
    return game.Visitor.TeamInfo.TeamName + " at " + game.Home.TeamInfo.TeamName;
}

std::string DateLine(const GameRecord& game) {
    std::string line;
    if (!game.GameInfo) return line;
    const GameInfoRecord& info = *game.GameInfo;
    if (const auto& date = info.date) {
        line += fmt::format("{} {}, {}", NthOrEmpty(months, date->month), date->day, date->year);
    }
    // Minutes are padded to two digits, so 5 past 7 gives 7:05.
    if (const auto& time = info.time) line += fmt::format(" {}:{:02} {}", time->hour, time->min, time->ampm);
    if (!info.location.empty()) line += " at " + info.location;
    return line;
}

}  // namespace tallyvane
