#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/folder.h"
#include "core/game_record.h"

// The texts of game files and team files. Decoding and encoding again gives the same JSON value.
namespace tallyvane {

// Nothing when the text is no usable game. A decoded game has an inning, enums and bases within their
// ranges, no count beyond its list, and a display position on an at-bat (or at 1 in a half without any).
[[nodiscard]] std::optional<GameRecord> DecodeGame(std::string_view json);
[[nodiscard]] std::optional<TeamRecord> DecodeTeam(std::string_view json);

// Nothing also when the file cannot be read.
[[nodiscard]] std::optional<GameRecord> ReadGame(std::string_view fileName, const Folder& folder);
[[nodiscard]] std::optional<TeamRecord> ReadTeam(std::string_view fileName, const Folder& folder);

std::string EncodeGame(const GameRecord& game);
std::string EncodeTeam(const TeamRecord& team);

// False for a player whose file names no position, until he is given one. Meanwhile he is on the bench.
bool HasPosition(const PlayerRecord& player);

// A reference that takes the entry's other fields along into the file, as a pitcher change and the
// choice of a pitcher of record store it.
FielderRef RefToWholeEntry(const LineupEntry& entry);

}  // namespace tallyvane
