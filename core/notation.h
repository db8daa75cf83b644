#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_record.h"

// The scorer's shorthand, and plays and players in words.
namespace tallyvane {

std::string OutID(const AtBatRecord& atBat);
std::string OnBaseID(const AtBatRecord& atBat);

// The code of one leg of a runner's way; errorFielder is an empty record when the leg had no error.
std::string BasePathID(std::optional<RUNNER_ADVANCE> kind, const FielderRef& errorFielder);

// "6-4-3"
std::string FielderSequence(const AtBatRecord& atBat);

// The play-by-play sentence; one blank while the at-bat has no result.
std::string AtBat2String(const AtBatRecord& atBat);

// "st", "nd", "rd" or "th"
std::string_view NumberEnding(int number);

// "3rd"
std::string Ordinal(int number);

// "Top of the 3rd"
std::string HalfInningName(int inning, bool topHalf);
inline std::string HalfInningName(const GameRecord& game) {
    return HalfInningName(game.DisplayInningIndex, game.TopHalf);
}

// "??" for no position or one out of range.
std::string_view Position2String(std::optional<POSITION> position);

// Takes names and short codes; Bench for any other text.
POSITION String2Position(std::string_view text);

// "#12, Smith"
std::string NumberAndName(const PlayerId& player);

// "#12, Smith, ShortStop, RH"
std::string RosterLine(const PlayerRecord& player);

// Refuses a second player of that name and number, naming the first.
std::string AlreadyOnTeam(const PlayerId& teammate);

}  // namespace tallyvane
