#pragma once

#include <string>
#include <string_view>

#include "core/folder.h"
#include "core/game_record.h"
#include "core/league_options.h"
#include "core/result.h"

// The game as a paper score sheet, for one team or both. Making one brings the totals of the game's
// half-innings up to date and changes nothing else. The footer links to makerSiteURL.
namespace tallyvane {

std::string ScoreSheetSvg(GameRecord& game, Side side, const LeagueOptions& rules,
                          std::string_view makerSiteURL);

Result<> GenerateScoreSheet(GameRecord& game, Side side, std::string_view fileName, const Folder& folder,
                            const LeagueOptions& rules, std::string_view makerSiteURL);

}  // namespace tallyvane
