#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_extras.h"
#include "core/folder.h"
#include "core/league_options.h"

namespace tallyvane {

inline constexpr std::string_view kSettingsFile = "qorv.cfg";
inline constexpr std::string_view kServerListFile = "server.cfg";
inline constexpr std::string_view kTwitterSignInFile = "twitter.cfg";
inline constexpr std::array<std::string_view, 3> kSampleFiles{"Sample.gam", "Harbor Herons.tem",
                                                              "Mesa Foxes.tem"};

// A number of the league's rules with the range that its stepper and the settings file allow.
struct LeagueNumber {
    std::string_view key;
    std::string_view label;
    int LeagueOptions::*value;
    int least;
    int most;
};

inline constexpr std::array kLeagueNumbers{
    LeagueNumber{"StrikesPerOut", "Strikes per Out: ", &LeagueOptions::StrikesPerOut, 1, 9},
    LeagueNumber{"BallsPerWalk", "Balls per Walk: ", &LeagueOptions::BallsPerWalk, 1, 9},
    LeagueNumber{"OutsPerInning", "Outs per Inning: ", &LeagueOptions::OutsPerInning, 1, 9},
    LeagueNumber{"InningsPerGame", "Innings per Game: ", &LeagueOptions::InningsPerGame, 1, 9},
    LeagueNumber{"RunLimitPerInning", "Run Limit per Inning: ", &LeagueOptions::RunLimitPerInning, 0, 20},
};

// One of the user's FTP servers.
struct ServerRecord {
    std::string name;
    std::string host;  // may end in ":port"
    std::string user;
    std::string pass;  // scrambled
    std::optional<std::string> subdir;
    bool isDefault = false;      // "default" in the file
    std::optional<bool> remove;  // deleted on the options screen, whose "Ok" drops it
    FileExtras extras;

    bool operator==(const ServerRecord&) const = default;
};

inline bool IsDeleted(const ServerRecord& server) { return server.remove.value_or(false); }

// Read at start-up, changed in memory by the options screen, written on suspend and exit.
struct Settings {
    LeagueOptions gLeagueOptions;
    std::vector<ServerRecord> gServers;
    int gDefaultServer = 0;  // from 1; 0: none
};

// On the first start, which is one without a settings file, this also copies the missing sample files.
Settings readConfig(const Folder& documents, const Folder& resources);

// What the scorer is told of each of the two files that is there but could not be read. It stays as it
// is until saveConfig sets it aside.
std::vector<std::string> UnreadableSettings(const Folder& documents);

// Tries both files, whatever becomes of the first. One that could not be read is set aside, not written over:
// a single stray character would otherwise cost every server and password.
Result<> saveConfig(const Settings& settings, const Folder& documents);

// The number of the last server that is marked default and not deleted, or 0.
int LastDefaultServer(const std::vector<ServerRecord>& servers);

// Null when there is none.
const ServerRecord* DefaultServer(const Settings& settings);

// Where a file lies on the server. With an empty name, the folder itself.
std::string RemotePath(const ServerRecord& server, std::string_view fileName);

}  // namespace tallyvane
