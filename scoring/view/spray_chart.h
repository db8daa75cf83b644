#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game_record.h"

namespace tallyvane {

// Where a ball was hit, in the scoring screen's content units.
struct SprayDot {
    double x = 0;
    double y = 0;
    bool reachedBase = false;
};

// The hit balls of one team, narrowed to a batter and to a pitcher.
class SprayChart {
public:
    enum class Role : std::uint8_t { Pitcher, Batter };

    // Starts with the batter and the pitcher on show, and with "ALL" for one who has not been named yet.
    // The game must not change while the chart lives.
    explicit SprayChart(const GameRecord& game);

    const std::string& TeamName() const;
    std::string FilterLabel(Role role) const;
    std::vector<SprayDot> Dots() const;

    // Opens the list of a filter, or closes the one that is open.
    void onFilterButton(Role role);
    void CloseList() { listed_.reset(); }

    // The rows of the open list, which count from 1; none while it is closed.
    std::vector<std::string> Rows() const;
    void onRowChosen(int row);

    // The chart then stays empty until both filters have been chosen.
    void SwitchBattingTeam();

private:
    struct Filter {
        std::optional<PlayerId> player;  // none: all players
        bool chosen = true;
    };

    std::vector<Filter> ListedFilters() const;

    const GameRecord& game_;
    Side battingSide_;
    Filter pitcher_;
    Filter batter_;
    std::optional<Role> listed_;
};

}  // namespace tallyvane
