#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/at_bat_marks.h"

namespace tallyvane {

inline constexpr int kHistoryCards = 5;

// The at-bats of the half on show, or the batter's earlier ones of the game.
enum class HistoryOf : std::uint8_t { HalfInning, Batter };

// An at-bat in miniature. One that waits for its batter has neither line.
struct HistoryCard {
    AtBatMarks marks;
    std::string batter;
    std::string place;

    bool operator==(const HistoryCard&) const = default;
};

struct HistoryView {
    std::vector<HistoryCard> cards;  // oldest first

    bool operator==(const HistoryView&) const = default;
};

HistoryView DrawSmallAtBats(const GameRecord& game, HistoryOf subject, const LeagueOptions& rules);

}  // namespace tallyvane
