/*
 * Derives facts about pitches from an at-bat's log without changing the record. LastAction bounds
 * the loops and PitcherStretch, so a stored count larger than the list cannot lead past its end.
 * The action numbers that StrikeOutAction and DecidingBall return can go to Stretch::Holds, which
 * tells whether a pitcher's stretch includes them.
 */
#include "core/pitches.h"

#include <algorithm>

namespace tallyvane {

int LastAction(const AtBatRecord& atBat) { return std::clamp(atBat.ActionCount, 0, Count(atBat.Actions)); }

// With HighestEvent 3 in slot 1, 0 in a last slot 2 and five actions, the stretches are 1 to 3 and
// 4 to 5. Slot 1 has no slot before it, which counts as an end of 0.
Stretch PitcherStretch(const AtBatRecord& atBat, int slot) {
    const auto highestEvent = [&](int n) {
        const PitcherSlot* found = FindNth(atBat.Pitchers, n);
        return found ? found->HighestEvent.value_or(0) : 0;
    };
    const int end = LastAction(atBat);
    const int highest = highestEvent(slot);
    // One who was relieved before the at-bat had an action of its own has none.
    const bool relieved = slot < FilledSlots(atBat);
    return {.first = std::clamp(highestEvent(slot - 1), 0, end) + 1,
            .last = highest == 0 && !relieved ? end : std::min(highest, end)};
}

Pitch PitchOf(ACTIONS action, const AtBatRecord& atBat) {
    switch (action) {
        case ACTIONS::aStrike:
        case ACTIONS::aFoul: return Pitch::Strike;
        case ACTIONS::aBall: return Pitch::Ball;
        case ACTIONS::anOnBase:
            if (atBat.OnBaseType == BATTER_ON_BASE::HitByPitch) return Pitch::Ball;
            return IsBallInPlay(atBat.OnBaseType) ? Pitch::Strike : Pitch::None;
        case ACTIONS::anOut: return IsBallInPlay(atBat.OutType) ? Pitch::Strike : Pitch::None;
        default: return Pitch::None;
    }
}

std::optional<int> StrikeOutAction(const AtBatRecord& atBat, const LeagueOptions& rules, bool outOnStrikes) {
    int strikes = 0;
    for (int n = 1; n <= LastAction(atBat); ++n) {
        const ACTIONS action = Nth(atBat.Actions, n).Action;
        // With StrikesPerOut 3, a foul counts only while strikes is below 2, so strike, foul,
        // foul, strike ends at action 4.
        const bool foulCounts = action == ACTIONS::aFoul && strikes < rules.StrikesPerOut - 1;
        if ((action == ACTIONS::aStrike || foulCounts) && ++strikes == rules.StrikesPerOut) return n;
        if (action == ACTIONS::anOut && outOnStrikes) return n;
        if (action == ACTIONS::anOnBase && IsDroppedThirdStrike(atBat.OnBaseType)) return n;
    }
    return std::nullopt;
}

std::optional<int> DecidingBall(const AtBatRecord& atBat, const LeagueOptions& rules) {
    int balls = 0;
    for (int n = 1; n <= LastAction(atBat); ++n) {
        if (Nth(atBat.Actions, n).Action == ACTIONS::aBall && ++balls == rules.BallsPerWalk) return n;
    }
    return std::nullopt;
}

}  // namespace tallyvane
