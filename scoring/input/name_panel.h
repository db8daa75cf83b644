#pragma once

#include <optional>
#include <string>

#include "scoring/input/scoring_state.h"

// The panel in which a player or a team is renamed, or a team file is given its name. It is on show while
// the mode IsNamePanel.
namespace tallyvane {

struct NameFields {
    std::string name;
    std::optional<std::string> number;  // only a player has one

    bool operator==(const NameFields&) const = default;
};

// What the fields hold when the panel opens.
NameFields InitialNameFields(const ScoringState& state);

void onConfirmName(ScoringState& state, const std::string& name, const std::string& number);

}  // namespace tallyvane
