#pragma once

#include <string>
#include <string_view>

// Keeps passwords out of plain sight in the settings files. This is a disguise, not encryption.
// A character outside the scrambler's alphabet passes through unchanged.
namespace tallyvane {

std::string encryptString(std::string_view text, int shift);
std::string unencryptString(std::string_view text, int shift);

}  // namespace tallyvane
