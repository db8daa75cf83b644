#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/seeds.h"

// Each takes any bytes for a file of its kind and puts whatever loads to the uses that the app has for it.
// False when nothing loads. A fault is thrown, or found by a sanitizer.
namespace tallyvane {

bool TryGame(std::string_view file);
bool TryTeam(std::string_view file);
bool TrySettings(std::string_view file);
bool TryServerList(std::string_view file);
bool TryTeamCsv(std::string_view file);
bool TryListing(std::string_view file);

struct Reader {
    std::string_view name;
    bool (*tryFile)(std::string_view file);
    std::vector<std::string> (*seeds)();
};

inline constexpr std::array kReaders{
    Reader{"game", TryGame, GameSeeds},
    Reader{"team", TryTeam, TeamSeeds},
    Reader{"settings", TrySettings, SettingsSeeds},
    Reader{"servers", TryServerList, ServerListSeeds},
    Reader{"csv", TryTeamCsv, TeamCsvSeeds},
    Reader{"listing", TryListing, ListingSeeds},
};

}  // namespace tallyvane
