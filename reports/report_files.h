#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/types.h"

// The names of a game's report files in the documents folder, all made from the name of its game file.
namespace tallyvane {

// "Tigers at Bears.gam" gives "Tigers+at+Bears".
std::string ExportBaseName(std::string_view gameFileName);

// Only MAXPREPS has a file for each side.
std::string StatsFileName(std::string_view gameFileName, StatsFormat format, Side side = Side::HOME);
std::string ScoreSheetFileName(std::string_view gameFileName, Side side);

// All of them, for clearing up.
std::array<std::string, 4> StatsFileNames(std::string_view gameFileName);
std::array<std::string, 3> ScoreSheetFileNames(std::string_view gameFileName);

}  // namespace tallyvane
