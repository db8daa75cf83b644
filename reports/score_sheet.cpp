/*
 * Lays out the whole score sheet as an SVG: the teams' sections, a heading centred above them, and
 * a footer and the game's notes below. The sections are drawn first, because their edges decide
 * where the other texts go and their own texts may push the heading to the right. The half-inning
 * totals are recomputed before that, as the sections print them. GenerateScoreSheet writes the
 * resulting text to a folder.
 */
#include "reports/score_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/line_score.h"
#include "reports/game_heading.h"
#include "reports/score_sheet_cell.h"
#include "reports/score_sheet_section.h"
#include "reports/svg_document.h"

namespace tallyvane {
namespace {

constexpr int kCanvasWidth = 2000;
constexpr int kCanvasHeight = 3000;
constexpr int kTitleSize = 20;
constexpr int kDateSize = 14;
constexpr int kFooterSize = 11;
constexpr double kTitleBaseline = 20;
constexpr double kDateBaseline = 38;
constexpr double kFooterBelowSections = 25;
constexpr double kHeadingGap = 14;  // between a line of the heading and a text beside it
constexpr std::string_view kCredit = "This page was created using Velloran Tallyvane, ";

SheetEdges WriteSections(SvgDocument& svg, const GameRecord& game, Side side, const LeagueOptions& rules) {
    SheetEdges edges;
    if (game.Innings.empty()) return edges;
    // The home section is left out until the first bottom half has batters.
    const bool homeHasBatted = !game.Innings.front().Bottom.Batters.empty();
    if (side != Side::VISITOR && homeHasBatted) edges = WriteSection(svg, game, Side::HOME, rules, edges);
    // The edges of the home section are handed on, so the visitors' section starts below it and
    // the right edge covers both.
    if (side != Side::HOME) edges = WriteSection(svg, game, Side::VISITOR, rules, edges);
    return edges;
}

std::string_view HostOf(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
    // Keeps what lies between the scheme and the first port, path, query or fragment mark. With
    // none of these the whole rest is returned.
    return address.substr(0, address.find_first_of(":/?#"));
}

// A line centred over the sections.
struct HeadingLine {
    std::string_view text;
    double baseline;
    int size;
    Slant slant = Slant::Upright;
};

// The middle of the sections, unless a line would then begin left of the margin or on a text that the
// sections put at its height: beside a narrow sheet, the date may reach the first team's name.
double MiddleFor(const SvgDocument& svg, std::span<const HeadingLine> lines, SheetEdges edges) {
    double middle = kSheetMargin + (edges.right - kSheetMargin) / 2;
    for (const HeadingLine& line : lines) {
        const SvgBox box = BoxOf(line.text, {middle, line.baseline}, line.size, Align::Centre, line.slant);
        // This looks at the texts drawn so far, so it has to run after the sections and before the
        // heading is written.
        const double beside = svg.RightOfTexts(box.top, box.bottom);
        const double leftmost = beside > 0 ? std::max(kSheetMargin, beside + kHeadingGap) : kSheetMargin;
        // If a line would begin at 95 and a text beside it ends at 100, the leftmost start is 114
        // and the middle moves right by 19. The middle only ever moves right, so the lines already
        // checked stay clear.
        if (box.left < leftmost) middle = std::ceil(middle + leftmost - box.left);
    }
    return middle;
}

// Each line keeps its line break.
void WriteNotes(SvgDocument& svg, std::string_view note, double y) {
    // The loop runs at least once, so an empty note still prints its label.
    std::vector<SvgDocument::Span> spans{{"Notes: ", {kSheetMargin, y}}};
    do {
        const std::size_t lineBreak = note.find('\n');
        const std::string_view line =
            lineBreak == std::string_view::npos ? note : note.substr(0, lineBreak + 1);
        spans.push_back({line, {70, y}});
        // The line includes its break, so this also steps past it. "a" and "b" on two lines land
        // at y and y + 18, and a break at the very end adds no further line.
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
    const SheetEdges edges = WriteSections(svg, game, side, rules);

    const std::string title = Matchup(game);
    const std::string date = DateLine(game);
    const SvgDocument::Link site{HostOf(makerSiteURL), makerSiteURL, "Click to visit our website"};
    // Joined only to measure the footer, which is drawn below as two parts, the credit and the
    // link. The heading lines hold views of these strings, so all three must outlive them.
    const std::string footer = std::string(kCredit).append(site.text);
    // When the date's baseline decides, the footer stands at 38 + 25 = 63 and the notes begin at
    // 93.
    const double bottom = std::max(edges.bottom, kDateBaseline);  // there may be no section
    const std::array<HeadingLine, 3> lines{
        {{title, kTitleBaseline, kTitleSize},
         {date, kDateBaseline, kDateSize},
         {footer, bottom + kFooterBelowSections, kFooterSize, Slant::Italic}}};
    const double middle = MiddleFor(svg, lines, edges);

    svg.Text(title, {middle, kTitleBaseline}, kTitleSize, Align::Centre);
    svg.Text(date, {middle, kDateBaseline}, kDateSize, Align::Centre);
    svg.TextWithLink(kCredit, site, {middle, bottom + kFooterBelowSections}, kFooterSize);
    WriteNotes(svg, game.GameInfo ? game.GameInfo->note : "", bottom + 55);
    return svg.Finish(kCanvasWidth, kCanvasHeight);
}

Result<> GenerateScoreSheet(GameRecord& game, Side side, std::string_view fileName, const Folder& folder,
                            const LeagueOptions& rules, std::string_view makerSiteURL) {
    return folder.Write(fileName, ScoreSheetSvg(game, side, rules, makerSiteURL));
}

}  // namespace tallyvane
