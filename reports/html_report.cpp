/*
 * Assembles the whole page as one string: the head with its styles, the title and date line, then
 * the tabbed area. The four statistics sections differ only in record type, list, columns and
 * labels, which a Section carries to the shared templates; StatsSection wraps the tables of both
 * teams and StatsRows fills them. The tabs work through the stylesheet alone: a link's address
 * picks a section by its id, so ids, links and selectors must agree.
 */
#include "reports/html_report.h"

#include <fmt/core.h>

#include <type_traits>

#include "reports/game_heading.h"
#include "reports/html_box_score.h"
#include "reports/html_style.h"
#include "reports/html_table.h"
#include "reports/stats_columns.h"

namespace tallyvane {
namespace {

using namespace html;

constexpr std::string_view kTabs = R"(<ul class="tabs group">
<li><a href="#boxscore">Boxscore</a></li>
<li><a href="#batter-stats">Batting</a></li>
<li><a href="#runner-stats">Running</a></li>
<li><a href="#pitcher-stats">Pitching</a></li>
<li><a href="#fielder-stats">Fielding</a></li>
</ul>
)";

template <class Record>
struct Section {
    std::string_view id;
    std::string_view nameHeader;
    std::vector<Record> TeamGameStats::*records;
    std::span<const Column<Record>> columns;
};

template <class Record>
std::string StatsRows(const Section<Record>& section, const TeamGameStats& team, const LeagueOptions& rules) {
    // Fielder records carry one Position each, so their table has an extra Pos column after the
    // name, in the header and in the rows.
    constexpr bool kRowPerPosition = std::is_same_v<Record, FielderStatsRecord>;
    std::string cells = Cell(section.nameHeader) + (kRowPerPosition ? Cell("Pos") : "");
    for (const Column<Record>& column : section.columns) {
        // Left out here and again in the rows below; both tests must agree or figures land under
        // the wrong header.
        if (column.inReport != Form::LeftOut) cells += Cell(column.header);
    }
    std::string rows = Row(cells);

    for (const Record& record : team.*section.records) {
        cells = Cell(record.PlayerName.Text());
        if constexpr (kRowPerPosition) cells += Cell(Abbreviation(record.Position));
        for (const Column<Record>& column : section.columns) {
            if (column.inReport == Form::LeftOut) continue;
            cells += Cell(FormatFigure(column.Of(record, rules), column.inReport));
        }
        rows += Row(cells);
    }
    return rows;
}

template <class Record>
std::string StatsSection(const Section<Record>& section, const ReportModel& model,
                         const LeagueOptions& rules) {
    const auto part = [&](const TeamGameStats& team, std::string_view cssClass) {
        return fmt::format("<h2>{}</h2>\n{}<p>\n", EscapeMarkup(team.TeamName),
                           Table(cssClass, StatsRows(section, team, rules)));
    };
    return fmt::format("<div id=\"{}\">\n{}{}</div>\n", section.id, part(model.Home, "HomeStatsTable"),
                       part(model.Visitor, "VisitorStatsTable"));
}

}  // namespace

std::string HtmlReport(const GameRecord& game, const ReportModel& model, const LeagueOptions& rules) {
    // Already escaped, and used in both the title and the h1, so it must not be escaped again.
    const std::string title = "Stats for " + EscapeMarkup(Matchup(game));
    std::string page = "<!DOCTYPE html>\n<html>\n";
    page +=
        fmt::format("<head>\n<title>{}</title>\n<meta charset='UTF-8'>\n{}</head>\n", title, StyleBlock());
    page +=
        fmt::format("<body>\n<h1>{}<br><span style=\"font-size:16px;font-weight:normal;\">{}</span></h1>\n",
                    title, EscapeMarkup(DateLine(game)));

    page += "<div class=\"tabbed-area adjacent\">\n";
    page += StatsSection<GeneralStatsRecord>(
        {"batter-stats", "Batter", &TeamGameStats::GeneralStats, BattingColumns()}, model, rules);
    page += StatsSection<GeneralStatsRecord>(
        {"runner-stats", "Runner", &TeamGameStats::GeneralStats, RunningColumns()}, model, rules);
    page += StatsSection<PitcherStatsRecord>(
        {"pitcher-stats", "Pitcher", &TeamGameStats::PitcherStats, PitchingColumns()}, model, rules);
    page += StatsSection<FielderStatsRecord>(
        {"fielder-stats", "Fielder", &TeamGameStats::FielderStats, FieldingColumns()}, model, rules);
    // The box score follows the four sections and the tabs come last, because the stylesheet hides
    // the one and lights the others with sibling rules, which reach only later elements. Flex
    // order then shows the tabs on top.
    page += BoxScoreSection(game, model, rules);
    page += kTabs;
    page += "</div>\n</body>\n</html>\n";
    return page;
}

}  // namespace tallyvane
