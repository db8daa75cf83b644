/*
 * Builds the report model once and renders it into four files, the two MaxPreps exports differing
 * only in the team they take.
 */
#include "reports/show_stats.h"

#include <string>
#include <utility>

#include "reports/html_report.h"
#include "reports/maxpreps_export.h"
#include "reports/report_files.h"
#include "reports/statfame_export.h"

namespace tallyvane {

Result<> ShowStats(GameRecord& game, const LeagueOptions& rules, const Folder& documents,
                   std::string_view gameFileName) {
    // Has to run before the writers, since it changes the game that two of them are given.
    const ReportModel model = BuildReportModel(game, rules);
    Result<> outcome;
    const auto write = [&](StatsFormat format, Side side, const std::string& content) {
        Result<> written = documents.Write(StatsFileName(gameFileName, format, side), content);
        // The file is written before this test, which only keeps a later result from replacing the
        // first failure.
        if (outcome) outcome = std::move(written);
    };
    write(StatsFormat::VELLORAN, Side::BOTH, HtmlReport(game, model, rules));
    write(StatsFormat::STATFAME, Side::BOTH, StatFameExport(game, model, rules));
    write(StatsFormat::MAXPREPS, Side::HOME, MaxPrepsExport(model.Home, rules));
    write(StatsFormat::MAXPREPS, Side::VISITOR, MaxPrepsExport(model.Visitor, rules));
    return outcome;
}

}  // namespace tallyvane
