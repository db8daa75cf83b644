#pragma once

#include <string_view>

#include "core/folder.h"
#include "core/game_record.h"
#include "core/league_options.h"
#include "core/result.h"

namespace tallyvane {

// Writes the HTML report, the StatFame export and both MaxPreps exports under the names of
// reports/report_files.h, and stores in the game what BuildReportModel does. A file that cannot be written
// does not stop the others; the failure is that of the first such file.
Result<> ShowStats(GameRecord& game, const LeagueOptions& rules, const Folder& documents,
                   std::string_view gameFileName);

}  // namespace tallyvane
