#pragma once

#include <string>

#include "reports/report_model.h"

namespace tallyvane {

// The CSV file for the statistics service StatFame: the line score, a line of 145 fields for each player,
// the pitching notes and the play-by-play.
std::string StatFameExport(const GameRecord& game, const ReportModel& model, const LeagueOptions& rules);

}  // namespace tallyvane
