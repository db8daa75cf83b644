/*
 * Writes the batting and pitching notes of the box score as lists of plain and bold pieces. Each
 * player list sorts both teams by one statistic, names those above zero and leaves the sorted
 * order in the export lists. The order of the calls therefore decides more than the order of the
 * text: the last sorts also shape the exports. Team totals and hit batsmen are read without
 * sorting anything.
 */
#include "reports/report_notes.h"

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

#include "core/baseball.h"
#include "core/utilities.h"

namespace tallyvane {
namespace {

using Player = GeneralStatsRecord;
using Pitcher = PitcherStatsRecord;

// "Smith(2), Jones": all whose key is above 0, the winners before the losers.
template <class Record, class Key>
std::string SortAndName(std::vector<Record>& winners, std::vector<Record>& losers, Key key) {
    // A positive result puts b ahead of a, so the larger count comes first.
    const auto mostFirst = [&](const Record& a, const Record& b) {
        return std::invoke(key, b) - std::invoke(key, a);
    };
    std::vector<std::string> names;
    // The sorted list is stored back even when nobody is named. With counts of 2 for Smith, 1 for
    // Jones and 0 for Brown among the winners, and 1 for Lee among the losers, the result is
    // "Smith(2), Jones, Lee".
    for (std::vector<Record>* team : {&winners, &losers}) {
        *team = qsort(std::move(*team), mostFirst);
        for (const Record& record : *team) {
            const int count = std::invoke(key, record);
            if (count == 1) names.push_back(record.PlayerName.Text());
            if (count > 1) names.push_back(fmt::format("{}({})", record.PlayerName.Text(), count));
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

void AddSection(Notes& notes, std::string_view label, std::string text) {
    // The plain space parts the section from the one before it and stays outside the bold label.
    notes.insert(notes.end(), {{" "}, {std::string(label), true}, {std::move(text)}});
}

// "Pitcher (Batter), Pitcher (Batter)"
std::string HitBatsmen(const GameRecord& game) {
    std::vector<std::string> entries;
    for (const InningRecord& inning : game.Innings) {
        for (const bool topHalf : {true, false}) {
            for (const AtBatRecord& atBat : HalfOf(inning, topHalf).AtBats) {
                // Each such at-bat makes its own entry, in order of play, so a pair that meets
                // twice is listed twice. Without a batter the parentheses stay empty.
                if (atBat.OnBaseType != BATTER_ON_BASE::HitByPitch) continue;
                entries.push_back(fmt::format("{} ({})", getAtBatCurrentPitcher(atBat).Name.Text(),
                                              atBat.Batter ? atBat.Batter->Name.Text() : ""));
            }
        }
    }
    return fmt::format("{}", fmt::join(entries, ", "));
}

std::string TimeAndAttendance(const GameInfoRecord& info) {
    const GameDuration duration = info.Duration.value_or(GameDuration{});
    return fmt::format(" T: {}:{}.  A: {}", duration.hour.Text(), duration.min.Text(),
                       info.Attendance.Text());
}

}  // namespace

Notes BattingNotes(TeamReportStats& winner, TeamReportStats& loser) {
    const std::string errors = SortAndName(winner.exportPlayers, loser.exportPlayers, &Player::Errors);
    // Unlike the player lists further down, this label is written even when nobody made an error,
    // and a single space then follows it.
    Notes notes{{"E:", true}, {errors.empty() ? " " : " " + errors + ".  "}};

    const auto addTeams = [&](std::string_view label, int LineTotals::*total) {
        AddSection(notes, label,
                   fmt::format(" {} {}, {} {}. ", winner.TeamName, winner.totals.*total, loser.TeamName,
                               loser.totals.*total));
    };
    addTeams("DP:", &LineTotals::doublePlays);
    addTeams("LOB:", &LineTotals::leftOnBase);

    const auto addPlayers = [&](std::string_view label, auto key) {
        const std::string names = SortAndName(winner.exportPlayers, loser.exportPlayers, key);
        if (!names.empty()) AddSection(notes, label, " " + names + ". ");
    };
    addPlayers("2B:", &Player::Doubles);
    addPlayers("3B:", &Player::Triples);
    addPlayers("HR:", &Player::HomeRuns);
    addPlayers("SB:", &Player::StolenBases);
    // Times caught are derived: 3 attempts with 2 steals give 1, which prints the name without a
    // number.
    addPlayers("CS:", [](const Player& runner) { return runner.StolenBaseAttempts - runner.StolenBases; });
    addPlayers("SACB:", &Player::SacrificeBunts);
    addPlayers("SAC:", &Player::Sacrifice);
    addPlayers("SACF:", &Player::SacrificeFlies);
    return notes;
}

Notes PitchingNotes(TeamReportStats& winner, TeamReportStats& loser, const GameRecord& game) {
    Notes notes;
    const std::string hitBatsmen = HitBatsmen(game);
    // With no hit batsman the notes start out empty, and whichever section comes first opens with
    // the space from AddSection.
    if (!hitBatsmen.empty()) notes = {{"HBP:", true}, {" " + hitBatsmen + "."}};

    const auto add = [&](std::string_view label, const std::string& names) {
        if (!names.empty()) AddSection(notes, label, names + ".");
    };
    // The names are built before add tests them, so the sort takes place even if the section is
    // left out. These labels carry their own trailing space, whereas in the batting notes the text
    // begins with it.
    add("WP: ", SortAndName(winner.exportPitchers, loser.exportPitchers, &Pitcher::WildPitches));
    add("PB: ", SortAndName(winner.exportPlayers, loser.exportPlayers, &Player::PassBalls));
    add("Balks: ", SortAndName(winner.exportPitchers, loser.exportPitchers, &Pitcher::Balks));
    if (game.GameInfo) notes.push_back({TimeAndAttendance(*game.GameInfo)});
    return notes;
}

}  // namespace tallyvane
