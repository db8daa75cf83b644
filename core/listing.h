#pragma once

#include <string>
#include <string_view>
#include <vector>

// What an FTP server or the cloud service answers when asked what a folder holds.
namespace tallyvane {

// The runs of text between control characters, in their order. They need not be plain file names.
std::vector<std::string> ListingEntries(std::string_view listing);

// The cloud service lists a folder as "[name]".
bool stringIsDir(std::string_view entry);

}  // namespace tallyvane
