/*
 * Stores a file that arrives under a listed name in the documents folder, turning a team's CSV
 * file into a team file on the way. ImportedName decides whether the name is allowed and what the
 * result is called, and StoreImportedFile asks it before writing anything.
 */
#include "core/imported_file.h"

#include <fmt/core.h>

#include "core/record_json.h"
#include "core/settings.h"
#include "core/team_csv.h"
#include "core/utilities.h"

namespace tallyvane {
namespace {

constexpr std::array<std::string_view, 4> kOwnFiles{kSettingsFile, kServerListFile, kTwitterSignInFile,
                                                    kDraftName};

// Only these two spellings count; a name ending in ".Csv" is stored unconverted.
bool IsTeamCsv(std::string_view name) { return name.ends_with(".csv") || name.ends_with(".CSV"); }

Result<> WriteTeamFromCsv(std::string_view teamFileName, std::string_view csv, const Folder& documents) {
    const auto team = DecodeTeamCsv(csv);
    if (!team) return Failure{team.Reason()};
    return documents.Write(teamFileName, EncodeTeam(*team));
}

}  // namespace

Result<std::string> ImportedName(std::string_view listedName) {
    if (!IsPlainFileName(listedName)) {
        return Failure{fmt::format("\"{}\" is not a plain file name", listedName)};
    }
    if (inTable(kOwnFiles, listedName)) {
        return Failure{fmt::format("\"{}\" would replace one of Tallyvane's own files", listedName)};
    }
    if (!IsTeamCsv(listedName)) return std::string(listedName);
    return fmt::format("{}{}", listedName.substr(0, listedName.rfind('.')), kTeamExtension);
}

Result<> StoreImportedFile(std::string_view listedName, std::string_view content, const Folder& documents) {
    const auto name = ImportedName(listedName);
    if (!name) return Failure{name.Reason()};
    // The CSV file is stored under its own name first, so it is still there when the conversion
    // fails. For other files this write is the whole job.
    if (auto stored = documents.Write(listedName, content); !stored || !IsTeamCsv(listedName)) return stored;

    if (const auto converted = WriteTeamFromCsv(*name, content, documents); !converted) {
        return Failure{fmt::format("{} was not converted: {}", listedName, converted.Reason())};
    }
    // Reached only once the team file is written.
    return documents.Remove(listedName);
}

}  // namespace tallyvane
