/*
 * Builds the box score's HTML from the game record and the finished report model. BoxScoreSection
 * calls a helper for each part and joins their strings; the helpers share no changing state. The
 * line score and the play-by-play walk the innings, while the player and pitching boxes take the
 * winner first and the loser second. Cell escapes the text it is given, so names go in raw there,
 * and a cell that holds markup of its own has to bypass it.
 */
#include "reports/html_box_score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "core/baseball.h"
#include "core/notation.h"
#include "reports/game_heading.h"
#include "reports/html_style.h"
#include "reports/html_table.h"

namespace tallyvane {
namespace {

using namespace html;
using Player = GeneralStatsRecord;

constexpr std::string_view kBoxTable = "BoxScoreTable";
constexpr std::string_view kHeader = R"( class="RowHeader")";
constexpr std::string_view kWide = " width=200";
// A name in the right half isn't its row's first cell, which the stylesheet aligns left by itself,
// so it needs the class.
constexpr std::string_view kWideLeft = R"( width=200 class="LeftAlign")";
constexpr std::string_view kBold = R"( style="font-weight:bold;")";
// The order must match the headers ab, r, h, bi in PlayerBox; both the player rows and the totals
// loop over it.
constexpr std::array kBattingLine{&Player::OfficialAtBats, &Player::Runs, &Player::Hits, &Player::RBIs};

std::string LineScore(const GameRecord& game, const ReportModel& model) {
    // Besides the innings there are four columns, Team, R, H and E, so nine innings give a colspan
    // of 13.
    std::string rows = Row(Cell(Matchup(game), fmt::format(" colspan={}", Count(game.Innings) + 4)));
    std::string cells = Cell("Team");
    for (int inning = 1; inning <= Count(game.Innings); ++inning) cells += Cell(inning);
    rows += Row(cells + Cells("R", "H", "E"), kHeader);

    for (const Side side : {Side::VISITOR, Side::HOME}) {
        const TeamReportStats& team = model.Team(side);
        cells = Cell(team.TeamName);
        for (const InningRecord& inning : game.Innings) cells += Cell(BattingHalf(inning, side).Runs);
        rows += Row(cells + Cells(team.totals.runs, team.totals.hits, team.totals.errors));
    }
    return Table(kBoxTable, rows) + "<p>\n";
}

// "Smith SS-2B"
std::string NameAndPositions(const Player& player) {
    std::vector<std::string_view> codes;
    for (const POSITION position : player.Positions) {
        if (position != POSITION::Bench) codes.push_back(Abbreviation(position));
    }
    return fmt::format("{} {}", player.PlayerName.Text(), fmt::join(codes, "-"));
}

// Half a row of the player box; empty cells below the team's last player.
std::string PlayerCells(const TeamReportStats& team, int row, std::string_view emptyNameAttributes) {
    const Player* player = FindNth(team.boxOrder, row);
    // One name cell and four figures, as in a filled row; without them the other team's half would
    // slide left.
    if (!player) return Cell("", emptyNameAttributes) + Cells("", "", "", "");
    std::string cells = Cell(NameAndPositions(*player), kWideLeft);
    for (const auto count : kBattingLine) cells += Cell(player->*count);
    return cells;
}

std::string TotalCells(const TeamReportStats& team, std::string_view nameAttributes) {
    std::string cells = Cell("Team Totals", fmt::format("{}{}", nameAttributes, kBold));
    for (const auto count : kBattingLine) {
        // Summed in 64 bits and handed on as text, because Cell's number form takes an int.
        std::int64_t total = 0;
        for (const Player& player : team.boxOrder) total += player.*count;
        cells += Cell(fmt::to_string(total), kBold);
    }
    return cells;
}

std::string PlayerBox(const TeamReportStats& winner, const TeamReportStats& loser) {
    const std::string score =
        fmt::format("{} {}, {} {}", winner.TeamName, winner.totals.runs, loser.TeamName, loser.totals.runs);
    constexpr std::string_view kTeamHeader = " colspan=5 align=left";
    const std::string headers = Cell("", kWide) + Cells("ab", "r", "h", "bi");

    std::string rows = Row(Cell(score, " colspan=10"));
    rows += Row(Cell(winner.TeamName, kTeamHeader) + Cell(loser.TeamName, kTeamHeader), kHeader);
    rows += Row(headers + headers, kHeader);
    // Rows count from 1 up to the longer list; with 9 and 11 players, rows 10 and 11 have an empty
    // half for the shorter team.
    for (int row = 1; row <= std::max(Count(winner.boxOrder), Count(loser.boxOrder)); ++row) {
        rows += Row(PlayerCells(winner, row, kWide) + PlayerCells(loser, row, kWideLeft));
    }
    rows += Row(TotalCells(winner, kWide) + TotalCells(loser, kWideLeft));
    return Table(kBoxTable, rows);
}

std::string PitcherRows(const TeamReportStats& team, bool won, const LeagueOptions& rules) {
    std::string rows;
    for (const PitcherStatsRecord& pitcher : team.PitcherStats) {
        // The save is only a first choice: a win on the winning team, or a loss on the losing one,
        // replaces it, so a pitcher shows one mark at most.
        std::string_view mark = pitcher.GamesSaved > 0 ? "S" : "";
        if (won && pitcher.Wins > 0) mark = "W";
        if (!won && pitcher.Losses > 0) mark = "L";
        // Cell would escape the ampersands of the hard spaces, so this cell is written by hand and
        // the name escaped on its own.
        const std::string name = fmt::format("<td>{}{}{}</td>", EscapeMarkup(pitcher.PlayerName.Text()),
                                             mark.empty() ? "" : "&nbsp;&nbsp;&nbsp;", mark);
        // InningsPitched counts outs: 17 at three to an inning come out as 5.67.
        const std::string innings = fmt::format("{:.2f}", Rate(pitcher.InningsPitched, rules.OutsPerInning));
        rows += Row(name + Cells(innings, pitcher.HitsAllowed, pitcher.RunsAllowed, pitcher.EarnedRuns,
                                 pitcher.Walks, pitcher.StrikeOuts));
    }
    return rows;
}

std::string PitchingBox(const TeamReportStats& winner, const TeamReportStats& loser,
                        const LeagueOptions& rules) {
    std::string rows = Row(Cells(winner.TeamName, "IP", "H", "R", "ER", "BB", "SO"), kHeader);
    rows += PitcherRows(winner, true, rules);
    // The column titles stand above the winner only; the six blanks keep this row at seven cells.
    rows += Row(Cells(loser.TeamName, "", "", "", "", "", ""), kHeader);
    rows += PitcherRows(loser, false, rules);
    return Table(kBoxTable, rows);
}

std::string NotesParagraph(const Notes& notes) {
    std::string paragraph =
        R"(<p><span class="OverViewStatsLayout" style="width:700px; border-width: 0px; display: block;">)";
    for (const NotePiece& piece : notes) {
        paragraph += piece.bold ? "<b>" + EscapeMarkup(piece.text) + "</b>" : EscapeMarkup(piece.text);
    }
    return paragraph + "</span></p>\n";
}

std::string PlayByPlay(const GameRecord& game, const ReportModel& model) {
    // Placed beside the tables: 750 plus 400 pixels make up the 1150 that the stylesheet gives the
    // section. In a narrow window the stylesheet needs !important to override these inline values.
    std::string plays =
        "<div style=\"position:absolute; left:750px; top:0px; height:800px; width:400px; overflow: auto; "
        "border-width:0px 1px 1px 1px;\">\n";
    for (int inning = 1; inning <= Count(game.Innings); ++inning) {
        for (const bool topHalf : {true, false}) {
            const HalfInningRecord& half = HalfOf(Nth(game.Innings, inning), topHalf);
            plays += fmt::format(
                "<span "
                "style=\"text-align:left;padding:7px;font-size:14px;font-family:Arial;font-weight:normal;"
                "color:#000000;display:block;background-color:{};\">{} : <br>",
                topHalf ? "#ffffff" : gradientScheme[gHomeHTMLColor].row,
                EscapeMarkup(HalfTitle(model, inning, topHalf)));
            for (const AtBatRecord& atBat : half.AtBats) plays += EscapeMarkup(AtBat2String(atBat)) + "<br>";
            plays += HalfSummary(half) + " </span>\n";
        }
    }
    return plays + "</div>\n";
}

}  // namespace

// The id is the target of the Boxscore tab and of the stylesheet's rules. Those take the first
// table for the line score and the second for the player box, so a table put before them would
// shift the layout.
std::string BoxScoreSection(const GameRecord& game, const ReportModel& model, const LeagueOptions& rules) {
    std::string section = "<div id=\"boxscore\">\n" + LineScore(game, model);
    section += PlayerBox(model.Winner(), model.Loser()) + NotesParagraph(model.battingNotes);
    section += PitchingBox(model.Winner(), model.Loser(), rules) + NotesParagraph(model.pitchingNotes);
    return section + PlayByPlay(game, model) + "</div>\n";
}

}  // namespace tallyvane
