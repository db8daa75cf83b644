#pragma once

#include <string>
#include <string_view>

#include "core/folder.h"

// What becomes of a file that is fetched from a server. Its name is outside input.
namespace tallyvane {

// The name that the file ends up under: its own, or for a team CSV file that of the team file it becomes.
// Fails for a name that is no plain file name or that the app keeps for itself.
Result<std::string> ImportedName(std::string_view listedName);

// Replaces any file of that name. A team CSV file is converted, and stays only if that fails.
Result<> StoreImportedFile(std::string_view listedName, std::string_view content, const Folder& documents);

}  // namespace tallyvane
