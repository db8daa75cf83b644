/*
 * Builds the export as one string, to which the helpers append their parts in file order: title,
 * line score, player table, notes and play-by-play. The table's header and its lines come from two
 * functions that go through the same column lists. A heading stands over its own figures only as
 * long as both take the groups in the same order. Names and free text pass through the quoting
 * helpers, so a comma or a quote in them cannot split a field.
 */
#include "reports/statfame_export.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/baseball.h"
#include "core/notation.h"
#include "reports/game_heading.h"
#include "reports/stats_columns.h"

namespace tallyvane {
namespace {

constexpr char kSeparator = ',';
constexpr std::size_t kTeamNameBytes = 25;  // at least, in the line score

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    // A quote within the text is written twice, the CSV way of telling it from the closing one.
    for (const char c : text) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

// Adds quotes only where a comma, a quote or a line break would be misread.
std::string Field(const std::string& text) {
    return text.find_first_of(",\"\r\n") == std::string::npos ? text : Quoted(text);
}

std::string QuotedLine(std::string_view text) { return Quoted(text) + '\n'; }

void AppendTitle(std::string& file, const GameRecord& game) {
    // A game without a date still gets the comma and the blank.
    file += Field(Matchup(game)) + ", ";
    if (game.GameInfo && game.GameInfo->date) {
        const GameDate& date = *game.GameInfo->date;
        file += fmt::format("{:02}/{:02}/{}", date.month, date.day, date.year);
    }
    file += '\n';
}

void AppendLineScore(std::string& file, const GameRecord& game, const ReportModel& model) {
    file += "Score By Innings";
    for (int inning = 1; inning <= Count(game.Innings); ++inning) file += fmt::format(",{}", inning);
    file += ",R,H,E\n";

    for (const Side side : {Side::VISITOR, Side::HOME}) {
        const TeamReportStats& team = model.Team(side);
        std::string name = team.TeamName;
        // Pads with blanks and never cuts: a name of 9 bytes gets 16 blanks, one of 30 bytes stays
        // as it is.
        name.resize(std::max(name.size(), kTeamNameBytes), ' ');
        file += Field(name);
        for (const InningRecord& inning : game.Innings)
            file += fmt::format(",{}", BattingHalf(inning, side).Runs);
        file += fmt::format(",{},{},{}\n", team.totals.runs, team.totals.hits, team.totals.errors);
    }
}

void AppendHeader(std::string& file) {
    file += "Name,Team,GP";
    AppendExportHeaders(file, kSeparator, BattingColumns());
    AppendExportHeaders(file, kSeparator, RunningColumns());
    AppendExportHeaders(file, kSeparator, FieldingColumns());
    AppendExportHeaders(file, kSeparator, PitchingColumns());
    file += ",Name\n";
}

// Each line has the 145 fields that StatFame expects: name, team and GP, then 52 for batting, 24
// for running, 28 for fielding and 37 for pitching, and the name again.
void AppendPlayers(std::string& file, const TeamReportStats& team, const LeagueOptions& rules) {
    for (const GeneralStatsRecord& player : team.exportPlayers) {
        const auto isHis = [&](const StatsKey& record) { return record == player; };
        const std::optional<FielderStatsRecord> fielding = AddUpPositions(team, FieldingColumns(), isHis);
        const std::string name = Field(player.PlayerName.Text());
        // GP is a fixed 1, as the file covers a single game.
        file += fmt::format("{},{},1", name, Field(team.TeamName));
        AppendExportFields(file, kSeparator, BattingColumns(), &player, rules);
        AppendExportFields(file, kSeparator, RunningColumns(), &player, rules);
        // A player without a fielding record is passed on as null, not skipped, and FindRecord's
        // result goes the same way below.
        AppendExportFields(file, kSeparator, FieldingColumns(), fielding ? &*fielding : nullptr, rules);
        AppendExportFields(file, kSeparator, PitchingColumns(), FindRecord(team.exportPitchers, isHis),
                           rules);
        file += fmt::format(",{}\n", name);
    }
}

void AppendNotes(std::string& file, const Notes& notes) {
    std::string text;
    for (const NotePiece& piece : notes) text += piece.text;
    // An empty quoted line sets the notes off on either side, even when there are none.
    file += QuotedLine("") + QuotedLine(text) + QuotedLine("");
}

void AppendPlayByPlay(std::string& file, const GameRecord& game, const ReportModel& model) {
    for (int inning = 1; inning <= Count(game.Innings); ++inning) {
        // Both halves of an inning get a title and a summary, even one without at-bats.
        for (const bool topHalf : {true, false}) {
            const HalfInningRecord& half = HalfOf(Nth(game.Innings, inning), topHalf);
            // The blank after a top half's title is part of the format.
            file += Quoted(HalfTitle(model, inning, topHalf) + ":") + (topHalf ? " \n" : "\n");
            for (const AtBatRecord& atBat : half.AtBats) file += QuotedLine(AtBat2String(atBat));
            file += QuotedLine(HalfSummary(half)) + QuotedLine("");
        }
    }
}

}  // namespace

std::string StatFameExport(const GameRecord& game, const ReportModel& model, const LeagueOptions& rules) {
    std::string file;
    AppendTitle(file, game);
    AppendLineScore(file, game, model);
    file += '\n';
    AppendHeader(file);
    AppendPlayers(file, model.Loser(), rules);
    file += '\n';
    AppendPlayers(file, model.Winner(), rules);
    AppendNotes(file, model.pitchingNotes);
    AppendPlayByPlay(file, game, model);
    file += "This file was created with Velloran Tallyvane";
    return file;
}

}  // namespace tallyvane
