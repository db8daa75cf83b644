#pragma once

#include <string>

#include "reports/report_model.h"

namespace tallyvane {

// The statistics report: one page that needs no other file and no script, with a tab each for the box score,
// batting, running, pitching and fielding.
std::string HtmlReport(const GameRecord& game, const ReportModel& model, const LeagueOptions& rules);

}  // namespace tallyvane
