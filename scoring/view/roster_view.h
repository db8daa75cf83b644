#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scoring/input/scoring_state.h"

namespace tallyvane {

// The roster list with its toolbars, the hint and the add-player panel.
struct RosterView {
    std::string rosterTitle;        // empty: no roster is open
    std::vector<std::string> rows;  // "Add New Player ...", then the players
    bool fielderToolbar = false;
    bool offersEndOfLineup = false;
    bool offersDH = false;
    bool nextBatterIsDH = false;
    bool hint = false;
    std::optional<PlayerRecord> newPlayer;  // whom the add-player panel proposes, while it is open

    bool operator==(const RosterView&) const = default;
};

RosterView DrawRoster(const ScoringState& state);

}  // namespace tallyvane
