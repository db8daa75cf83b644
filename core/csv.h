#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace tallyvane {

// The fields of one line. An empty line has none, and a separator at the very end adds none. A field in
// double quotes may hold the separator, and two quotes inside it stand for one; other quoting is a failure.
Result<std::vector<std::string>> ParseCSVLine(std::string_view line, char separator = ',');

}  // namespace tallyvane
