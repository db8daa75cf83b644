/*
 * Builds a team from spreadsheet text, one line at a time. TakeLine eats the text from the front,
 * and the number of the line decides how its fields are read. The first malformed line or repeated
 * player ends the reading, and the team built so far is dropped.
 */
#include "core/team_csv.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/baseball.h"
#include "core/csv.h"
#include "core/notation.h"
#include "core/one_based.h"
#include "core/utilities.h"

namespace tallyvane {
namespace {

constexpr int kNameLine = 1;
constexpr int kStaffLine = 2;
constexpr int kHeadingLine = 3;

// Takes the first line off the text, and drops its doubled and its trailing carriage returns.
std::string TakeLine(std::string_view& text) {
    std::string line;
    while (!text.empty()) {
        const char c = text.front();
        text.remove_prefix(1);
        if (c == '\n') break;
        // "Tigers\r\r\n" loses both returns here. A single one is kept for now, and goes below
        // only if it ends the line.
        if (c == '\r' && line.ends_with('\r')) {
            line.pop_back();
        } else {
            line += c;
        }
    }
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

PlayerRecord PlayerFrom(const std::vector<std::string>& fields) {
    PlayerRecord player;
    player.UniformNumber = NthOrEmpty(fields, 1);
    player.Name = NthOrEmpty(fields, 2);
    player.Position = String2Position(NthOrEmpty(fields, 3));
    player.BattingOrder = NthOrEmpty(fields, 4);
    player.Bats = NthOrEmpty(fields, 5);
    player.Throws = NthOrEmpty(fields, 6);
    player.Key = NthOrEmpty(fields, 7);
    return player;
}

}  // namespace

Result<TeamRecord> DecodeTeamCsv(std::string_view text) {
    TeamRecord team;
    std::vector<int> playerLines;  // where each player was found
    team.TeamInfo.TeamName = "new";
    // Must come off before the first line is taken, or it would become part of the team's name.
    text = WithoutByteOrderMark(text);
    for (int number = 1; !text.empty(); ++number) {
        const std::string line = TakeLine(text);
        // Skipped after it is taken but before it is parsed, so the numbering holds and a
        // malformed heading fails nothing.
        if (number == kHeadingLine) continue;
        const auto fields = ParseCSVLine(line);
        if (!fields) return Failure{fmt::format("line {}: {}", number, fields.Reason())};

        if (number == kNameLine) {
            team.TeamInfo.TeamName = NthOrEmpty(*fields, 1);
        } else if (number == kStaffLine) {
            team.TeamInfo.ManagerName = NthOrEmpty(*fields, 2);
            team.TeamInfo.CoachName = NthOrEmpty(*fields, 4);
        } else if (!std::ranges::all_of(*fields, [](const std::string& field) { return field.empty(); })) {
            PlayerRecord player = PlayerFrom(*fields);
            if (const PlayerRecord* teammate = RosterTwin(team.Players, player)) {
                // The twin points into team.Players, so its distance from the start plus 1 is its
                // place in playerLines: 1 + 1 = 2 for the second player.
                const int first = Nth(playerLines, static_cast<int>(teammate - team.Players.data()) + 1);
                return Failure{fmt::format("line {}: #{} {} is already on this team, on line {}", number,
                                           teammate->UniformNumber.Text(), teammate->Name.Text(), first)};
            }
            team.Players.push_back(std::move(player));
            // Grows in step with Players, which the lookup above depends on.
            playerLines.push_back(number);
        }
    }
    return team;
}

}  // namespace tallyvane
