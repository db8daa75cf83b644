#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/file_extras.h"
#include "core/number_or_text.h"
#include "core/types.h"

// Players and teams. The members are named as the fields of the JSON files; an optional one is absent
// from the file until it is first set.
namespace tallyvane {

// What tells one player from another. == compares as stored; PlayersEqual is the looser everyday test.
struct PlayerId {
    NumberOrText Name;  // a number only in a position placeholder
    NumberOrText UniformNumber;

    bool operator==(const PlayerId&) const = default;
};

// A player on a roster.
struct PlayerRecord : PlayerId {
    POSITION Position = POSITION::Bench;
    std::string Bats;           // "RH", "LH" or "SH"; any text when imported
    std::string Throws;         // "RH" or "LH"; any text when imported
    NumberOrText BattingOrder;  // imported players only; nothing reads it
    NumberOrText Key;           // likewise
    FileExtras extras;

    bool operator==(const PlayerRecord&) const = default;
};

// A player's stay in a batting slot or at a fielding position. A change of players retires the entry and
// appends a new one, so a list of these is a history.
struct LineupEntry : PlayerId {
    std::string Bats;
    std::string Throws;
    POSITION Position = POSITION::Bench;
    std::optional<int> BattingOrder;  // batting entries only; from 1
    bool Active = false;
    int InningStarted = 1;
    int AtBatIndexStarted = 1;
    std::optional<bool> TopHalf;  // the half in which it was made
    FileExtras extras;

    bool operator==(const LineupEntry&) const = default;
};

// A player named inside an at-bat. With nothing set it is the empty record that fills a gap in a list.
struct FielderRef : PlayerId {
    std::optional<POSITION> Position;
    std::optional<PUT_OUT_ASSIST> PutOutAssist;  // only in an at-bat's Fielders
    std::optional<bool> HomeTeam;                // only in a pitcher of record: the side he was chosen from
    FileExtras extras;

    bool operator==(const FielderRef&) const = default;
};

struct TeamInfoRecord {
    std::string TeamName;
    std::string ManagerName;
    std::string CoachName;
    int NumberOfFielders = 9;  // nothing reads it
    int NumberOfBatters = 9;   // likewise
    FileExtras extras;

    bool operator==(const TeamInfoRecord&) const = default;
};

// The content of a team file, and a game's own copy of it.
struct TeamRecord {
    TeamInfoRecord TeamInfo;
    std::vector<PlayerRecord> Players;
    std::optional<bool> UsingDH;
    std::optional<LineupEntry> DH;
    std::optional<int> NumberOfBatters;  // the size of the lineup, once it has been closed
    FileExtras extras;

    bool operator==(const TeamRecord&) const = default;
};

}  // namespace tallyvane
