#pragma once

#include <string>
#include <vector>

#include "core/game_record.h"
#include "core/league_options.h"
#include "core/statistics/team_game_stats.h"

// What the statistics report and the two exports are written from.
namespace tallyvane {

struct LineTotals {
    int runs = 0;
    int hits = 0;
    int errors = 0;  // made by the team's own fielders
    int leftOnBase = 0;
    int doublePlays = 0;  // turned
};

struct TeamReportStats : TeamGameStats {
    LineTotals totals;
    // The same records by batting slot, each substitute after the player whom he replaced.
    std::vector<GeneralStatsRecord> boxOrder;
    // And as the sorts of the notes left them, which is the order of the exports.
    std::vector<GeneralStatsRecord> exportPlayers;
    std::vector<PitcherStatsRecord> exportPitchers;
};

// A note is kept in pieces, so that no writer has to tell a name from markup.
struct NotePiece {
    std::string text;
    bool bold = false;
};
using Notes = std::vector<NotePiece>;

struct ReportModel {
    TeamReportStats Home;
    TeamReportStats Visitor;
    Notes battingNotes;
    Notes pitchingNotes;

    // In a tie the home team takes the winner's place.
    bool HomeWon() const { return Home.totals.runs >= Visitor.totals.runs; }
    const TeamReportStats& Winner() const { return HomeWon() ? Home : Visitor; }
    const TeamReportStats& Loser() const { return HomeWon() ? Visitor : Home; }
    const TeamReportStats& Team(Side side) const { return side == Side::HOME ? Home : Visitor; }
};

// First stores in the game the totals of each half, the final score, and 0 for a missing duration or
// attendance.
ReportModel BuildReportModel(GameRecord& game, const LeagueOptions& rules);

// The lines before and after a half's play-by-play: "Tigers - Top of the 1st" and
// "2 run, 3 hit, 0 error, 1 lob."
std::string HalfTitle(const ReportModel& model, int inning, bool topHalf);
std::string HalfSummary(const HalfInningRecord& half);

}  // namespace tallyvane
