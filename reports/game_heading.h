#pragma once

#include <string>

#include "core/game_record.h"

// What every document says of the game at its head.
namespace tallyvane {

// "Tigers at Bears"
std::string Matchup(const GameRecord& game);

// "Apr 12, 2019 7:05 PM at Elm Park", less what the record lacks.
std::string DateLine(const GameRecord& game);

}  // namespace tallyvane
