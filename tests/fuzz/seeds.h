#pragma once

#include <string>
#include <vector>

// Sound files of each kind: the samples, and what the app itself writes.
namespace tallyvane {

std::vector<std::string> GameSeeds();
std::vector<std::string> TeamSeeds();
std::vector<std::string> SettingsSeeds();
std::vector<std::string> ServerListSeeds();
std::vector<std::string> TeamCsvSeeds();
std::vector<std::string> ListingSeeds();

}  // namespace tallyvane
