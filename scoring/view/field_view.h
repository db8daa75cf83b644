#pragma once

#include <array>
#include <string>

#include "core/at_bat_marks.h"
#include "scoring/input/tap_targets.h"

namespace tallyvane {

struct LabelView {
    std::string text;  // empty: no label
    Point place;       // the middle of its top edge
    bool pressed = false;

    bool operator==(const LabelView&) const = default;
};

// First, second or third base as the half stands now, whichever of its at-bats is on show.
struct RunnerView {
    LabelView label;
    Point figure;           // its centre
    bool isBatter = false;  // of the at-bat on show

    bool operator==(const RunnerView&) const = default;
};

// The field with all that lies on and around it.
struct FieldView {
    AtBatMarks marks;
    int outs = 0;  // 0 to 3, the most that the indicator shows
    std::array<LabelView, kLabelledPositions> positions;
    std::array<RunnerView, 3> runners;
    std::string pitcher;
    std::string pitchCounts;
    std::string batter;
    bool tweetsOn = false;
    bool controlsAct = false;

    int pressedBase = 0;  // 0: none
    bool rbisPressed = false;
    bool earnedRunPressed = false;

    bool operator==(const FieldView&) const = default;
};

FieldView DrawCurrentAtBat(const ScoringState& state);

}  // namespace tallyvane
