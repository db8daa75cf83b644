#pragma once

#include <string>
#include <vector>

#include "bench/long_game.h"

namespace tallyvane {

struct Tap {
    std::string control;  // its name; empty for a tap on the point
    Point point;
    bool isPitch = false;
};

// The long game as it is tapped into the window. It is small, since it counts as the app's memory.
struct GameTaps {
    std::vector<Tap> taps;
    std::size_t fingerprint = 0;
};

// Also puts the files of the two teams into the folder.
GameTaps TapsOfLongGame(const Folder& documents);

// Of the innings.
std::size_t Fingerprint(const GameRecord& game);

}  // namespace tallyvane
