#pragma once

#include "reports/report_model.h"

// The two notes of the box score. Each of their name lists sorts the teams' export lists once more, most
// first, so the batting notes are made before the pitching notes.
namespace tallyvane {

Notes BattingNotes(TeamReportStats& winner, TeamReportStats& loser);
Notes PitchingNotes(TeamReportStats& winner, TeamReportStats& loser, const GameRecord& game);

}  // namespace tallyvane
