#include "reports/score_sheet.h"

#include <fmt/core.h>

#include <vector>

#include "core/line_score.h"
#include "core/one_based.h"
#include "reports/score_sheet_cell.h"
#include "reports/score_sheet_section.h"
#include "reports/svg_document.h"

namespace tallyvane {
namespace {

constexpr int kCanvasWidth = 2000;
constexpr int kCanvasHeight = 3000;

SheetEdges WriteSections(SvgDocument& svg, const GameRecord& game, Side side) {
    SheetEdges edges;
    if (game.Innings.empty()) return edges;
    const bool homeHasBatted = !game.Innings.front().Bottom.Batters.empty();
    if (side != Side::VISITOR && homeHasBatted) edges = WriteSection(svg, game, Side::HOME, edges);
    if (side != Side::HOME) edges = WriteSection(svg, game, Side::VISITOR, edges);
    return edges;
}

// "May 4, 2024 7:05 PM at Miller Field"
std::string DateLine(const GameInfoRecord& info) {
    std::string line;
    if (const auto& date = info.date) {
        line += fmt::format("{} {}, {}", NthOrEmpty(months, date->month), date->day, date->year);
    }
    if (const auto& time = info.time) line += fmt::format(" {}:{:02} {}", time->hour, time->min, time->ampm);
    if (!info.location.empty()) line += " at " + info.location;
    return line;
}

std::string_view HostOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
    return address.substr(0, address.find_first_of(":/?#"));
}

// Each line keeps its line break.
void WriteNotes(SvgDocument& svg, std::string_view note, double y) {
    std::vector<SvgDocument::Span> spans{{"Notes: ", {kSheetMargin, y}}};
    do {
        const std::size_t lineBreak = note.find('\n');
        const std::string_view line =
            lineBreak == std::string_view::npos ? note : note.substr(0, lineBreak + 1);
        spans.push_back({line, {70, y}});
        note.remove_prefix(line.size());
        y += 18;
    } while (!note.empty());
    svg.Text(spans, 16);
}

}  // namespace

std::string ScoreSheetSvg(GameRecord& game, Side side, const LeagueOptions& rules,
                          std::string_view makerSiteURL) {
    ComputeRHELOB(game, rules);
    SvgDocument svg(CellDefinitions());
    const SheetEdges edges = WriteSections(svg, game, side);

    const GameInfoRecord info = game.GameInfo.value_or(GameInfoRecord{});
    const double middle = kSheetMargin + (edges.right - kSheetMargin) / 2;
    svg.Text(game.Visitor.TeamInfo.TeamName + " at " + game.Home.TeamInfo.TeamName, {middle, 20}, 20,
             Align::Centre);
    svg.Text(DateLine(info), {middle, 38}, 14, Align::Centre);
    svg.TextWithLink("This page was created using Velloran Tallyvane, ",
                     {HostOf(makerSiteURL), makerSiteURL, "Click to visit our website"},
                     {middle, edges.bottom + 25}, 11);
    WriteNotes(svg, info.note, edges.bottom + 55);
    return svg.Finish(kCanvasWidth, kCanvasHeight);
}

Result<> GenerateScoreSheet(GameRecord& game, Side side, std::string_view fileName, const Folder& folder,
                            const LeagueOptions& rules, std::string_view makerSiteURL) {
    return folder.Write(fileName, ScoreSheetSvg(game, side, rules, makerSiteURL));
}

}  // namespace tallyvane
