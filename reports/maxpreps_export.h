#pragma once

#include <string>

#include "reports/report_model.h"

namespace tallyvane {

// One team's file for the statistics service MaxPreps: a line of 51 fields for each uniform number.
std::string MaxPrepsExport(const TeamReportStats& team, const LeagueOptions& rules);

}  // namespace tallyvane
