/*
 * Makes the page's style element by filling team colours into a fixed stylesheet. StyleBlock
 * copies the template and runs ApplyScheme over the copy three times, once for each placeholder
 * ending. The rules also do the work of a script: a section shows when the address names it, and
 * the box score shows unless a section before it is named. They rest on the page's order, with the
 * statistics sections first, then the box score, then the tabs, and on the order of the tables in
 * the box score. A section renamed or moved there needs its selectors changed here.
 */
#include "reports/html_style.h"

#include <fmt/core.h>

namespace tallyvane {
namespace {

// A placeholder that ends in H or V is a team's colour; one that ends in neither is the page's own.
constexpr std::string_view gCSSStats = R"css(<style type="text/css">
/* A wide table widens the page, so that one drag reaches everything; titles, tabs and names stay put. */
html { font: 15px/1.4 Roboto, "Helvetica Neue", Arial, sans-serif; color: #17211b; background: #fff; }
body { width: max-content; margin: 0; padding: 0 20px 20px; }
h1, h2, h3, .tabs { position: sticky; left: 20px; width: calc(100vw - 60px); }
h1 { margin: 14px 0 10px; font-size: 24px; line-height: 1.25; }
h1 span { color: #4d5a52; }
h2 { margin: 0 0 6px; font-size: 18px; }
h3 { margin: 0 0 6px; font-size: 16px; }
p { margin: 0 0 16px; }

/* The section that the address names is on show, and the box score when it names none. Its scroll
   margin leads the browser back to the top left corner of the page. */
.tabbed-area { display: flex; flex-direction: column; }
.tabbed-area > div { display: none; position: relative; scroll-margin: 100vh -9999px 0 9999px; }
.tabbed-area > :target, #boxscore { display: block; }
.tabbed-area > :target ~ #boxscore { display: none; }

.tabs { order: -1; display: flex; flex-wrap: wrap; gap: 4px; margin: 0 0 16px; padding: 0; list-style: none;
        border-bottom: 3px solid !!ENDGRADIENT!!; }
.tabs a { display: block; padding: 11px 24px; border-radius: 8px 8px 0 0; font-size: 16px; font-weight: bold;
          text-decoration: none; color: !!ENDGRADIENT!!; background: !!ODDROWCOLOR!!; }
.tabs a[href="#boxscore"],
#batter-stats:target ~ .tabs a[href="#batter-stats"],
#runner-stats:target ~ .tabs a[href="#runner-stats"],
#pitcher-stats:target ~ .tabs a[href="#pitcher-stats"],
#fielder-stats:target ~ .tabs a[href="#fielder-stats"] {
    color: #fff; background: linear-gradient(!!STARTGRADIENT!!, !!ENDGRADIENT!!); }
:target ~ #boxscore ~ .tabs a[href="#boxscore"] { color: !!ENDGRADIENT!!; background: !!ODDROWCOLOR!!; }

table { border-spacing: 0; font-variant-numeric: tabular-nums; }
td { padding: 4px 8px; text-align: center; white-space: nowrap; border-bottom: 1px solid #d9e0db; }
td:first-child, .LeftAlign, td[align=left] { text-align: left; }

.HomeStatsTable td, .VisitorStatsTable td { background: #fff; }
.HomeStatsTable td:first-child, .VisitorStatsTable td:first-child {
    position: sticky; left: 0; z-index: 1; min-width: 120px; font-weight: bold; border-right: 1px solid #c3cdc6; }
.HomeStatsTable tr:nth-child(odd) td { background: !!ODDROWCOLORH!!; }
.VisitorStatsTable tr:nth-child(odd) td { background: !!ODDROWCOLORV!!; }
.HomeStatsTable tr:first-child, .VisitorStatsTable tr:first-child {
    position: sticky; top: 0; z-index: 2; font-size: 13px; font-weight: bold; color: #fff; }
.HomeStatsTable tr:first-child td { background: linear-gradient(!!STARTGRADIENTH!!, !!ENDGRADIENTH!!); }
.VisitorStatsTable tr:first-child td { background: linear-gradient(!!STARTGRADIENTV!!, !!ENDGRADIENTV!!); }

#boxscore { width: 1150px; }
.BoxScoreTable { width: 730px; }
.BoxScoreTable tr:nth-child(odd) { background: !!ODDROWCOLOR!!; }
.BoxScoreTable tr.RowHeader { font-weight: bold; background: #d3e3d8; }
.BoxScoreTable td:only-child { padding: 6px 8px; font-size: 16px; font-weight: bold; white-space: normal;
    color: #fff; background: linear-gradient(!!STARTGRADIENT!!, !!ENDGRADIENT!!); }
.BoxScoreTable td:first-child, .BoxScoreTable .LeftAlign { white-space: normal; }
.BoxScoreTable:first-of-type td + td { width: 22px; padding: 4px; }
.BoxScoreTable:first-of-type td:nth-last-child(-n+3) { font-weight: bold; }
.BoxScoreTable:first-of-type td:nth-last-child(3),
.BoxScoreTable:nth-of-type(2) td:nth-child(6),
.BoxScoreTable td[align=left] + td { border-left: 1px solid #9fb0a5; }
.OverViewStatsLayout { padding: 8px 8px 0; font-size: 14px; }

#boxscore > div { box-sizing: border-box; border: 1px solid #d9e0db; }
#boxscore > div > span::first-line { font-weight: bold; }

/* Without room beside the box score, the play-by-play goes below it, an inning's halves side by side. */
@media (max-width: 1205px) {
    #boxscore { width: calc(100vw - 60px); min-width: 600px; }
    .BoxScoreTable { width: 100%; }
    .OverViewStatsLayout { width: auto !important; }
    #boxscore > div { position: static !important; width: auto !important; height: auto !important;
                      display: grid; grid-template-columns: 1fr 1fr; }
    #boxscore > div > span { border-top: 1px solid #d9e0db; }
}
</style>
)css";

// Replaces every occurrence in place, searching on from where the last colour was put in. A colour
// must not contain its own placeholder, or the loop would find it again and never end; an empty
// placeholder would not end either.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view color) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), color);
    }
}

// Fills in the three colours of one scheme for one ending. With H, the top colour replaces
// !!STARTGRADIENTH!!, the bottom one !!ENDGRADIENTH!! and the row colour !!ODDROWCOLORH!!. The
// closing marks are part of the search, so the placeholder without a letter isn't found inside
// those with one, and the calls may come in any order. A placeholder spelt differently would stay
// in the page as it stands.
void ApplyScheme(std::string& style, std::string_view suffix, const ColorScheme& scheme) {
    ReplaceAll(style, fmt::format("!!STARTGRADIENT{}!!", suffix), scheme.top);
    ReplaceAll(style, fmt::format("!!ENDGRADIENT{}!!", suffix), scheme.bottom);
    ReplaceAll(style, fmt::format("!!ODDROWCOLOR{}!!", suffix), scheme.row);
}

}  // namespace

std::string StyleBlock() {
    // The template is constant, so the colours go into a copy.
    std::string style(gCSSStats);
    // The page's own parts, such as the tabs and the box score, share the home team's scheme, so
    // #27744a starts both their gradients and that of the home table's header.
    ApplyScheme(style, "", gradientScheme[gHomeHTMLColor]);
    ApplyScheme(style, "H", gradientScheme[gHomeHTMLColor]);
    // Only the visitor's table uses these; without this call its placeholders would remain and the
    // browser would drop those backgrounds.
    ApplyScheme(style, "V", gradientScheme[gVisitorHTMLColor]);
    return style;
}

}  // namespace tallyvane
