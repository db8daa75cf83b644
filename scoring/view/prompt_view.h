#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/input/scoring_state.h"

// What the scorer is being asked: the message box, and the list from which he chooses.
namespace tallyvane {

enum class ListKind : std::uint8_t { None, PickList, RestorationPoints, MultiOutRunners };

struct PromptView {
    std::string promptText;  // empty: no message box
    std::string outFielderText;
    bool asksForLabel = false;  // the answer is a tap on a position label
    bool offersDone = false;
    bool offersOut = false;

    ListKind list = ListKind::None;
    std::vector<std::string> rows;

    bool operator==(const PromptView&) const = default;
};

PromptView ShowMessage(const ScoringState& state);

}  // namespace tallyvane
