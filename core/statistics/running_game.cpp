/*
 * Credits a pitcher and catcher with what one action of an at-bat means on the bases: steals
 * against them, balks, wild pitches, pickoff throws and runners caught. CountRunningGame sorts the
 * action and hands it to a helper, which adds to records that TeamGameStats finds or creates.
 * Nothing remembers which actions were counted, so a second call for the same action counts it
 * twice.
 */
#include "core/statistics/counting.h"

namespace tallyvane {
namespace {

// The place in the list is the base, so the members must stay in the order first, second, third.
constexpr CounterPerBase<PickOffCounts> kPickOffs{
    &PickOffCounts::PickOffsFirst, &PickOffCounts::PickOffsSecond, &PickOffCounts::PickOffsThird};
constexpr CounterPerBase<PickOffCounts> kPickOffThrows{
    &PickOffCounts::PickOffAttsFirst, &PickOffCounts::PickOffAttsSecond, &PickOffCounts::PickOffAttsThird};

void CountAdvance(TeamGameStats& stats, const AtBatRecord& atBat, int fromBase, const Battery& battery) {
    // A runner who was sent back keeps the advance in his log, but it did not happen.
    if (!atBat.OnBase || fromBase >= atBat.HighestSafeBase) return;
    // Legs are looked up by the base they start from. An absent one equals none of the reasons
    // below and counts nothing.
    const std::optional<RUNNER_ADVANCE> leg = NthOrEmpty(atBat.BasePathsAdvance, fromBase);
    PitcherStatsRecord& pitcher = stats.Pitcher(battery.pitcher);
    if (leg == RUNNER_ADVANCE::BalkRunner) ++pitcher.Balks;
    if (leg == RUNNER_ADVANCE::WildPitch) ++pitcher.WildPitches;
    if (leg == RUNNER_ADVANCE::StolenBase) {
        ++pitcher.StolenBasesPitcher;
        ++stats.Fielder(battery.pitcher, POSITION::Pitcher).StolenBasesAgainst;
        // Taken only after the pitcher's fielding record was looked up, since adding that one
        // could move the list and leave this reference dangling.
        FielderStatsRecord& catcher = stats.Fielder(battery.catcher, POSITION::Catcher);
        ++catcher.StolenBasesAgainst;
        ++catcher.StolenBaseAttemptsCatcher;
    }
}

// A pitcher's throws count in his pitching record too.
void CountThrow(TeamGameStats& stats, const PlayerId& thrower, POSITION position,
                const CounterPerBase<PickOffCounts>& counters, int base) {
    CountAtBase(stats.Fielder(thrower, position), counters, base);
    if (position == POSITION::Pitcher) CountAtBase(stats.Pitcher(thrower), counters, base);
}

void CountPickedOff(TeamGameStats& stats, const AtBatRecord& atBat) {
    const FielderRef thrower = NthOrEmpty(atBat.Fielders, 1);
    const int base = atBat.HighestSafeBase;
    // The lines below read the position unchecked, so an absent one must stop here, as must a base
    // that has no counter.
    if (!IsOneOf(thrower.Position, POSITION::Pitcher, POSITION::Catcher) || !FindNth(kPickOffs, base)) return;
    CountThrow(stats, thrower, *thrower.Position, kPickOffThrows, base);
    CountThrow(stats, thrower, *thrower.Position, kPickOffs, base);
    if (thrower.Position == POSITION::Pitcher) ++stats.Pitcher(thrower).PickOffs;
}

void CountCaughtStealing(TeamGameStats& stats, const AtBatRecord& atBat, const PlayerId& catcher) {
    const int base = atBat.HighestSafeBase;
    for (const FielderRef& fielder : atBat.Fielders) {
        if (fielder.Position != POSITION::Catcher || fielder.Name != catcher.Name) continue;
        FielderStatsRecord& record = stats.Fielder(catcher, POSITION::Catcher);
        if (base == 1 || base == 2) {
            ++record.StolenBaseAttemptsCatcher;
            ++record.CaughtStealingCatcher;
            ++(base == 1 ? record.CSThrownOutSecond : record.CSThrownOutThird);
        } else if (base == 3) {
            // Comparing addresses asks whether this is the last entry: a catcher who ends the play
            // made the putout himself, and one listed earlier threw.
            ++(&fielder == &atBat.Fielders.back() ? record.CSPutOutHome : record.CSThrownOutHome);
        }
    }
}

}  // namespace

void CountRunningGame(TeamGameStats& stats, const AtBatRecord& atBat, int n, const Battery& battery) {
    using enum ACTIONS;
    const ACTIONS action = Nth(atBat.Actions, n).Action;
    const auto countAttempt = [&](const PlayerId& thrower, POSITION position, ACTIONS throwToFirst) {
        // Relies on the three throws of each kind being neighbours in ACTIONS: aPickoffThrowSecond
        // gives 11 - 10 + 1, which is base 2.
        CountThrow(stats, thrower, position, kPickOffThrows, NumberOf(action) - NumberOf(throwToFirst) + 1);
    };
    switch (action) {
        case anAdvance: return CountAdvance(stats, atBat, BaseBefore(atBat, n), battery);
        case aPickoffThrowFirst:
        case aPickoffThrowSecond:
        case aPickoffThrowThird: return countAttempt(battery.pitcher, POSITION::Pitcher, aPickoffThrowFirst);
        case aCatcherPickoffAttemptFirst:
        case aCatcherPickoffAttemptSecond:
        case aCatcherPickoffAttemptThird:
            return countAttempt(battery.catcher, POSITION::Catcher, aCatcherPickoffAttemptFirst);
        case anOut:
            if (atBat.OutType == PLAYER_OUT::PickedOff) CountPickedOff(stats, atBat);
            if (IsCaughtStealing(atBat.OutType)) CountCaughtStealing(stats, atBat, battery.catcher);
            return;
        default: return;
    }
}

}  // namespace tallyvane
