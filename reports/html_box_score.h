#pragma once

#include <string>

#include "reports/report_model.h"

namespace tallyvane {

// The report's first tab: line score, batters, pitchers, their notes and the play-by-play.
std::string BoxScoreSection(const GameRecord& game, const ReportModel& model, const LeagueOptions& rules);

}  // namespace tallyvane
