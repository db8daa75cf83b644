#include "core/statistics/charges.h"

#include <algorithm>

#include "core/baseball.h"
#include "core/pitches.h"

namespace tallyvane {
namespace {

const FielderRef& PitcherOfSlot(const AtBatRecord& atBat, int slot) {
    return *Nth(atBat.Pitchers, slot).Pitcher;
}

// Two balls short of a walk and more balls than strikes: 2-0, 2-1, 3-0, 3-1 and 3-2 under the usual rules.
// The strikes are those before the action, where a foul adds none beyond the one short of a strikeout.
bool CountFavoursBatter(const AtBatRecord& atBat, int action, const LeagueOptions& rules) {
    int balls = 0;
    int strikes = 0;
    for (int n = 1; n < action && n <= LastAction(atBat); ++n) {
        const ACTIONS pitch = Nth(atBat.Actions, n).Action;
        if (pitch == ACTIONS::aBall) ++balls;
        if (IsOneOf(pitch, ACTIONS::aStrike, ACTIONS::aFoul)) ++strikes;
    }
    strikes = std::min(strikes, rules.StrikesPerOut - 1);
    return balls >= rules.BallsPerWalk - 2 && balls > strikes;
}

// The slot of whoever pitched when the batter's turn came to its end.
std::optional<int> SlotThatDecided(const AtBatRecord& atBat, const LeagueOptions& rules) {
    using enum ACTIONS;
    const std::optional<int> walk = DecidingBall(atBat, rules);
    for (int slot = 1; slot <= FilledSlots(atBat); ++slot) {
        const Stretch stretch = PitcherStretch(atBat, slot);
        for (int n = stretch.first; n <= stretch.last; ++n) {
            const ACTIONS action = Nth(atBat.Actions, n).Action;
            if (n == walk || IsOneOf(action, anOnBase, anAdvance, anOut)) return slot;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> SlotChargedWithWalk(const AtBatRecord& atBat, const LeagueOptions& rules) {
    const std::optional<int> walk = DecidingBall(atBat, rules);
    for (int slot = FilledSlots(atBat); slot >= 1; --slot) {
        const Stretch stretch = PitcherStretch(atBat, slot);
        if (!stretch.Holds(walk)) continue;
        while (slot > 1 && CountFavoursBatter(atBat, PitcherStretch(atBat, slot).first, rules)) --slot;
        return slot;
    }
    return std::nullopt;
}

const FielderRef* PitcherChargedWithBatter(const AtBatRecord& atBat, const LeagueOptions& rules) {
    if (const std::optional<int> walk = SlotChargedWithWalk(atBat, rules); walk && IsWalk(atBat.OnBaseType)) {
        return &PitcherOfSlot(atBat, *walk);
    }
    if (!atBat.ResponsiblePitcher.Name.Text().empty()) return &atBat.ResponsiblePitcher;
    const std::optional<int> decided = SlotThatDecided(atBat, rules);
    return decided ? &PitcherOfSlot(atBat, *decided) : nullptr;
}

}  // namespace tallyvane
