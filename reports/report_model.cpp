/*
 * Gathers what the reports print about a game: each team's statistics, line totals and ordered
 * player lists, and the two notes of the box score. BuildReportModel first completes the game
 * record itself, because the totals of each team are then read from its half-innings. Players are
 * placed by batting slot and by their moment of entry. The notes come last, since making them
 * re-sorts the export lists already stored in the model.
 */
#include "reports/report_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "core/baseball.h"
#include "core/line_score.h"
#include "core/notation.h"
#include "core/statistics/parse_game.h"
#include "core/utilities.h"
#include "reports/report_notes.h"

namespace tallyvane {
namespace {

void FillMissingDetails(GameRecord& game) {
    GameInfoRecord& info = game.GameInfo ? *game.GameInfo : game.GameInfo.emplace();
    // A duration that lacks either part is replaced whole: 2 hours with absent minutes becomes 0
    // and 0, not 2 and 0.
    if (!info.Duration || info.Duration->hour.IsAbsent() || info.Duration->min.IsAbsent()) {
        info.Duration = GameDuration{0, 0};
    }
    if (info.Attendance.IsAbsent()) info.Attendance = 0;
}

LineTotals TotalsOf(const GameRecord& game, Side side) {
    LineTotals totals{.runs = RunsOf(game, side), .hits = HitsOf(game, side), .errors = ErrorsOf(game, side)};
    for (const InningRecord& inning : game.Innings) {
        const HalfInningRecord& batting = BattingHalf(inning, side);
        // Runners are left on base in the half when the team bats, but its double plays are outs
        // of the opposing batters, so they are counted in the half when it fields.
        const HalfInningRecord& fielding = FieldingHalf(inning, side);
        totals.leftOnBase += batting.LeftOnBase.value_or(0);
        totals.doublePlays +=
            static_cast<int>(std::ranges::count_if(fielding.AtBats, IsDoublePlay, &AtBatRecord::OutType));
    }
    return totals;
}

// Where and when a player came into the game. Whoever never had a batting slot goes last.
struct BoxPlace {
    int BattingOrder = std::numeric_limits<int>::max();
    int InningStarted = 0;
    bool StartedTop = false;
    int AtBatStarted = 0;
};

BoxPlace PlaceOf(const StatsKey& player, const GameRecord& game, Side side) {
    const auto firstEntryIn = [&](const std::vector<LineupEntry>& history) {
        const auto entry = std::ranges::find_if(history, [&](const LineupEntry& candidate) {
            return candidate.Name == player.PlayerName && KeyOf(candidate) == player;
        });
        return entry == history.end() ? nullptr : &*entry;
    };
    const LineupEntry* first = nullptr;
    for (const InningRecord& inning : game.Innings) {
        // The first entry found is kept, so a player who appears in several innings is placed by
        // the earliest one.
        if (!first) first = firstEntryIn(BattingHalf(inning, side).Batters);
    }
    BoxPlace place;
    // The slot is taken before the fielding halves are searched, so a fielding entry supplies only
    // the time of entry. An unset order fails this test and leaves the slot at the maximum.
    if (first && first->BattingOrder > 0) place.BattingOrder = *first->BattingOrder;
    for (const InningRecord& inning : game.Innings) {
        if (!first) first = firstEntryIn(FieldingHalf(inning, side).Fielders);
    }
    if (!first) return place;
    return {place.BattingOrder, first->InningStarted, first->TopHalf.value_or(false),
            first->AtBatIndexStarted};
}

struct PlacedPlayer {
    BoxPlace place;
    const GeneralStatsRecord* record;
};

int sortTGSPlayerOrderFunction(const PlacedPlayer& a, const PlacedPlayer& b) {
    const auto rank = [](const BoxPlace& place) {
        // False sorts before true, so StartedTop is negated to put the top half first. A starter
        // in slot 3 ranks as (3, 1, ...) and his substitute from the sixth inning as (3, 6, ...),
        // both ahead of slot 4.
        return std::tuple(place.BattingOrder, place.InningStarted, !place.StartedTop, place.AtBatStarted);
    };
    return rank(a.place) < rank(b.place) ? -1 : rank(a.place) > rank(b.place) ? 1 : 0;
}

TeamReportStats ReportStatsOf(const GameRecord& game, Side side, const LeagueOptions& rules) {
    TeamReportStats team{ParseGame(game, side, rules), TotalsOf(game, side)};
    std::vector<PlacedPlayer> players;
    for (const GeneralStatsRecord& player : team.GeneralStats) {
        // The pointers lead into team.GeneralStats, which must not grow or be reordered until the
        // loop below has copied the records.
        players.push_back({PlaceOf(player, game, side), &player});
    }
    for (const PlacedPlayer& player : qsort(players, sortTGSPlayerOrderFunction)) {
        team.boxOrder.push_back(*player.record);
    }
    team.exportPlayers = team.boxOrder;
    team.exportPitchers = team.PitcherStats;
    return team;
}

}  // namespace

ReportModel BuildReportModel(GameRecord& game, const LeagueOptions& rules) {
    ComputeRHELOB(game, rules);
    ComputeFinalScore(game);
    FillMissingDetails(game);

    ReportModel model{ReportStatsOf(game, Side::HOME, rules), ReportStatsOf(game, Side::VISITOR, rules)};
    // These refer to the teams inside the model, so the sorting done by the notes reaches the
    // export lists that are returned.
    TeamReportStats& winner = model.HomeWon() ? model.Home : model.Visitor;
    TeamReportStats& loser = model.HomeWon() ? model.Visitor : model.Home;
    model.battingNotes = BattingNotes(winner, loser);
    model.pitchingNotes = PitchingNotes(winner, loser, game);
    return model;
}

std::string HalfTitle(const ReportModel& model, int inning, bool topHalf) {
    return fmt::format("{} - {}", model.Team(SideAtBat(topHalf)).TeamName, HalfInningName(inning, topHalf));
}

std::string HalfSummary(const HalfInningRecord& half) {
    // Hits, errors and runners left on base that were never set print as 0.
    return fmt::format("{} run, {} hit, {} error, {} lob.", half.Runs, half.Hits.value_or(0),
                       half.Errors.value_or(0), half.LeftOnBase.value_or(0));
}

}  // namespace tallyvane
