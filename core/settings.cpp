/*
 * Loads the league options and the FTP servers from two JSON files in the documents folder, and
 * writes them back. The same tables of keys and member pointers drive the reading and the writing
 * of the options, so a row added to one serves both ways. Text that cannot be used gives default
 * options or an empty server list. UnreadableSettings and saveConfig look at the files again
 * themselves, so neither depends on what readConfig found.
 */
#include "core/settings.h"

#include <fmt/core.h>

#include <tuple>

#include "core/json_records.h"
#include "core/one_based.h"

namespace tallyvane {

// Has to stand before the first use of json::Read or json::Encode on a ServerRecord, which would
// otherwise instantiate the general template.
template <>
inline constexpr auto json::kFields<ServerRecord> = std::tuple{
    json::Field{"name", &ServerRecord::name},     json::Field{"host", &ServerRecord::host},
    json::Field{"user", &ServerRecord::user},     json::Field{"pass", &ServerRecord::pass},
    json::Field{"subdir", &ServerRecord::subdir}, json::Field{"default", &ServerRecord::isDefault},
    json::Field{"remove", &ServerRecord::remove},
};

namespace {

template <class T>
struct Preference {
    std::string_view key;
    T LeagueOptions::*value;
};

constexpr std::array<Preference<bool>, 4> kSwitches{{
    {"UseLLPitchingRules", &LeagueOptions::UseLLPitchingRules},
    {"AutoSave", &LeagueOptions::AutoSave},
    {"AutoRestorationPts", &LeagueOptions::AutoRestorationPts},
    {"PromptForHitTo", &LeagueOptions::PromptForHitTo},
}};

constexpr std::array<Preference<std::string>, 2> kTexts{{
    {"DefaultRecipient", &LeagueOptions::DefaultRecipient},
    {"DefaultHashTag", &LeagueOptions::DefaultHashTag},
}};

// Key by key: one that is missing or unusable keeps its default and costs no other.
LeagueOptions DecodeOptions(std::string_view text) {
    const json::Value file = json::Parse(text);
    LeagueOptions options;
    // The range is passed for numbers alone: StrikesPerOut is read with 1 to 9, while a switch or
    // a text passes an empty pack.
    const auto read = [&](const auto& row, auto... range) {
        if (const auto found = file.find(row.key); found != file.end()) {
            json::Read(*found, options.*row.value, range...);
        }
    };
    for (const auto& row : kLeagueNumbers) read(row, json::Range{row.least, row.most});
    for (const auto& row : kSwitches) read(row);
    for (const auto& row : kTexts) read(row);
    return options;
}

std::string EncodeOptions(const LeagueOptions& options) {
    std::string text = "{";
    const auto write = [&](const auto& row) {
        json::BeginMember(text, row.key);
        json::Write(text, options.*row.value);
    };
    for (const auto& row : kLeagueNumbers) write(row);
    for (const auto& row : kSwitches) write(row);
    for (const auto& row : kTexts) write(row);
    return text + '}';
}

// An empty list that was read is still a value. Only text that does not decode gives nullopt, and
// ServersReadable rests on that difference.
std::optional<std::vector<ServerRecord>> DecodeServers(std::string_view text) {
    std::vector<ServerRecord> servers;
    if (!json::Read(json::Parse(text), servers)) return std::nullopt;
    return servers;
}

std::string TextOf(std::string_view name, const Folder& documents) {
    return jsonFile(name, documents).value_or("");
}

// False also when there is no file.
bool OptionsReadable(const Folder& documents) {
    return json::Parse(TextOf(kSettingsFile, documents)).is_object();
}
bool ServersReadable(const Folder& documents) {
    return DecodeServers(TextOf(kServerListFile, documents)).has_value();
}

// A crash before the first exit makes the next start a first one too, and by then the user may have
// changed a sample.
void CopyMissingSamples(const Folder& documents, const Folder& resources) {
    for (const std::string_view name : kSampleFiles) {
        // A sample already there is left alone, and a copy that fails does not hold up the start.
        if (!documents.Holds(name)) std::ignore = copyFile(name, resources, name, documents);
    }
}

}  // namespace

Settings readConfig(const Folder& documents, const Folder& resources) {
    if (!documents.Holds(kSettingsFile)) CopyMissingSamples(documents, resources);
    Settings settings;
    settings.gLeagueOptions = DecodeOptions(TextOf(kSettingsFile, documents));
    settings.gServers = DecodeServers(TextOf(kServerListFile, documents)).value_or(settings.gServers);
    // The number is not kept in the file but found from the marks, so of two marked servers the
    // later one wins.
    settings.gDefaultServer = LastDefaultServer(settings.gServers);
    return settings;
}

std::vector<std::string> UnreadableSettings(const Folder& documents) {
    std::vector<std::string> notices;
    const auto tell = [&](std::string_view name, std::string_view instead) {
        // The checks below also fail for a file that does not exist, which is no damage and gets
        // no notice.
        if (!documents.Holds(name)) return;
        const std::string kept =
            fmt::format("It is kept as {} when the settings are next saved.", DamagedName(name, documents));
        notices.push_back(UnreadableFileNotice(name, documents, instead, kept));
    };
    if (!OptionsReadable(documents)) tell(kSettingsFile, "the options are the defaults");
    if (!ServersReadable(documents)) tell(kServerListFile, "there are no FTP servers");
    return notices;
}

Result<> saveConfig(const Settings& settings, const Folder& documents) {
    Result<> options;
    // This holds on a first save too, when there is no file yet, so the write below depends on
    // what SetAside returns for a missing one.
    if (!OptionsReadable(documents)) options = documents.SetAside(kSettingsFile);
    // Skipped when setting aside failed, so the unreadable file is not overwritten.
    if (options) options = documents.Write(kSettingsFile, EncodeOptions(settings.gLeagueOptions));

    Result<> servers;
    if (!ServersReadable(documents)) servers = documents.SetAside(kServerListFile);
    // The list holds the passwords, hence the narrower access.
    if (servers)
        servers =
            documents.Write(kServerListFile, json::Encode(settings.gServers), Folder::Readers::OwnerOnly);
    // When both fail, the caller hears of the options file.
    return options ? servers : options;
}

int LastDefaultServer(const std::vector<ServerRecord>& servers) {
    // Runs backwards, so the first match is the last in the list: with 2 and 4 marked and 4
    // deleted, the result is 2.
    for (int number = Count(servers); number >= 1; --number) {
        const ServerRecord& server = Nth(servers, number);
        if (server.isDefault && !IsDeleted(server)) return number;
    }
    return 0;
}

const ServerRecord* DefaultServer(const Settings& settings) {
    const ServerRecord* server = FindNth(settings.gServers, settings.gDefaultServer);
    return server != nullptr && !IsDeleted(*server) ? server : nullptr;
}

// Subdir "League" and file "a.tem" give "League/a.tem"; without a subdir the name stands alone.
std::string RemotePath(const ServerRecord& server, std::string_view fileName) {
    return server.subdir ? fmt::format("{}/{}", *server.subdir, fileName) : std::string(fileName);
}

}  // namespace tallyvane
