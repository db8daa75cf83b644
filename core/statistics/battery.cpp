#include <algorithm>

#include "core/pitches.h"
#include "core/statistics/counting.h"

namespace tallyvane {
namespace {

constexpr CounterPerBase<PickOffCounts> kPickOffs{
    &PickOffCounts::PickOffsFirst, &PickOffCounts::PickOffsSecond, &PickOffCounts::PickOffsThird};
constexpr CounterPerBase<PickOffCounts> kPickOffThrows{
    &PickOffCounts::PickOffAttsFirst, &PickOffCounts::PickOffAttsSecond, &PickOffCounts::PickOffAttsThird};

int FilledSlots(const AtBatRecord& atBat) {
    int slots = 0;
    while (slots < Count(atBat.Pitchers) && Nth(atBat.Pitchers, slots + 1).Pitcher) ++slots;
    return slots;
}

Stretch CountedStretch(const AtBatRecord& atBat, int slot) {
    Stretch stretch = PitcherStretch(atBat, slot);
    if (slot == FilledSlots(atBat) || Nth(atBat.Pitchers, slot).HighestEvent > MAX_ACTIONS) {
        stretch.last = LastAction(atBat);
    }
    return stretch;
}

// The scorer may enter a strikeout from a list without all of its strikes.
std::optional<int> StrikeOutAction(const AtBatRecord& atBat, const LeagueOptions& rules) {
    const std::optional<int> lastStrike = DecidingStrike(atBat, rules);
    for (int n = 1; n <= LastAction(atBat); ++n) {
        const ACTIONS action = Nth(atBat.Actions, n).Action;
        if (n == lastStrike || (action == ACTIONS::anOut && IsOutOnStrikes(atBat.OutType)) ||
            (action == ACTIONS::anOnBase && IsDroppedThirdStrike(atBat.OnBaseType))) {
            return n;
        }
    }
    return std::nullopt;
}

// The base that the runner held just before the n-th action; 0 while he was still at the plate.
int BaseBefore(const AtBatRecord& atBat, int n) {
    const BATTER_ON_BASE way = atBat.OnBaseType;
    const int baseReached = way == BATTER_ON_BASE::TieBreakerRule ? 2 : std::max(BasesOfHit(way), 1);
    int base = 0;
    for (int earlier = 1; earlier < n && base < kHomePlate; ++earlier) {
        const ACTIONS action = Nth(atBat.Actions, earlier).Action;
        if (action == ACTIONS::anOnBase) base += baseReached;
        if (action == ACTIONS::anAdvance) ++base;
    }
    return base;
}

// The base that a pickoff throw went to, given the action of a throw to first.
int BaseThrownTo(ACTIONS action, ACTIONS throwToFirst) {
    return NumberOf(action) - NumberOf(throwToFirst) + 1;
}

void CountPickOff(PickOffCounts& counts, int base) {
    CountAtBase(counts, kPickOffs, base);
    CountAtBase(counts, kPickOffThrows, base);
}

// Counts what one at-bat, and its runner's way around the bases, meant for the pitchers and catchers.
class BatteryCounter {
public:
    BatteryCounter(TeamGameStats& stats, const HalfInGame& half, int index, const LeagueOptions& rules)
        : stats_(stats),
          half_(half),
          index_(index),
          atBat_(Nth(half.record.AtBats, index)),
          catcher_(GetCatcher(half, index)),
          strikeOut_(StrikeOutAction(atBat_, rules)),
          walk_(DecidingBall(atBat_, rules)) {}

    void Run() {
        ChargeBatter();
        for (int slot = 1; slot <= FilledSlots(atBat_); ++slot) {
            CountStretch(PitcherOfSlot(slot), CountedStretch(atBat_, slot));
        }
    }

private:
    const FielderRef& PitcherOfSlot(int slot) const { return *Nth(atBat_.Pitchers, slot).Pitcher; }
    FielderStatsRecord& AsCatcher(const PlayerId& player) {
        return stats_.Fielder(player, POSITION::Catcher);
    }
    FielderStatsRecord& AsPitcher(const PlayerId& player) {
        return stats_.Fielder(player, POSITION::Pitcher);
    }

    // A runner's events are logged on his own at-bat, but by then others may be pitching and catching.
    bool IsDuringLaterAtBat(const ActionRecord& action) const { return action.AtBatIndex > index_; }

    const PlayerId& PitcherAt(const ActionRecord& action, const PlayerId& duringOwnAtBat) const {
        if (!IsDuringLaterAtBat(action)) return duringOwnAtBat;
        const std::vector<AtBatRecord>& atBats = half_.record.AtBats;
        const AtBatRecord& then = Nth(atBats, std::min(action.AtBatIndex, Count(atBats)));
        return FilledSlots(then) > 0 ? getAtBatCurrentPitcher(then) : duringOwnAtBat;
    }

    LineupEntry CatcherAt(const ActionRecord& action) const {
        return IsDuringLaterAtBat(action) ? GetCatcher(half_, action.AtBatIndex) : catcher_;
    }

    // The responsible pitcher; where the record names none, whoever pitched when the at-bat was decided.
    const FielderRef* PitcherToCharge() const {
        if (!atBat_.ResponsiblePitcher.Name.Text().empty()) return &atBat_.ResponsiblePitcher;
        for (int slot = 1; slot <= FilledSlots(atBat_); ++slot) {
            const Stretch stretch = CountedStretch(atBat_, slot);
            for (int n = stretch.first; n <= stretch.last; ++n) {
                const ACTIONS action = Nth(atBat_.Actions, n).Action;
                if (n == walk_ || IsOneOf(action, ACTIONS::anOnBase, ACTIONS::anAdvance, ACTIONS::anOut)) {
                    return &PitcherOfSlot(slot);
                }
            }
        }
        return nullptr;
    }

    void ChargeBatter() {
        const FielderRef* charged = PitcherToCharge();
        if (!charged) return;
        PitcherStatsRecord& pitcher = stats_.Pitcher(*charged);
        if (HasResult(atBat_)) ++pitcher.BattersFaced;
        if (IsOfficialAtBat(atBat_)) ++pitcher.OfficialAtBatsAllowed;
        if (ScoredARun(atBat_)) ++pitcher.RunsAllowed;
        if (ScoredARun(atBat_) && atBat_.EarnedRun) ++pitcher.EarnedRuns;
    }

    void CountStretch(const PlayerId& pitcher, Stretch stretch) {
        // Both are listed as fielders even when nothing follows.
        AsCatcher(catcher_);
        AsPitcher(pitcher);

        PitcherStatsRecord& record = stats_.Pitcher(pitcher);
        CountFirstPitch(record, stretch);
        if (stretch.Holds(walk_)) ++record.Walks;
        if (stretch.Holds(strikeOut_)) {
            ++record.StrikeOuts;
            if (OutOnStrikes()) ++record.InningsPitched;
        }
        for (int n = stretch.first; n <= stretch.last; ++n) {
            if (Nth(atBat_.Actions, n).Action == ACTIONS::NoAction) break;
            CountAction(pitcher, n);
        }
    }

    bool OutOnStrikes() const { return strikeOut_ && !IsDroppedThirdStrike(atBat_.OnBaseType); }

    void CountFirstPitch(PitcherStatsRecord& pitcher, Stretch stretch) const {
        using enum ACTIONS;
        const bool freePass = IsWalk(atBat_.OnBaseType) || atBat_.OnBaseType == BATTER_ON_BASE::HitByPitch;
        for (int n = stretch.first; n <= stretch.last; ++n) {
            const ACTIONS action = Nth(atBat_.Actions, n).Action;
            if (!IsOneOf(action, aStrike, aBall, aFoul, anOnBase, anOut)) continue;
            const bool ball = action == aBall || (action == anOnBase && freePass);
            ++(ball ? pitcher.FirstPitchBalls : pitcher.FirstPitchStrikes);
            return;
        }
    }

    void CountAction(const PlayerId& pitcher, int n) {
        using enum ACTIONS;
        const ActionRecord& action = Nth(atBat_.Actions, n);
        CountPitch(stats_.Pitcher(pitcher), PitchOf(action.Action, atBat_));
        switch (action.Action) {
            case aStrike:
            case aBall: ++AsCatcher(catcher_).PitchesReceived; break;
            case anOnBase:
                CountOnBase(stats_.Pitcher(pitcher));
                CountOnBaseForCatcher();
                break;
            case anOut: CountOut(pitcher, action); break;
            case anAdvance: CountAdvance(PitcherAt(action, pitcher), n); break;
            case aPickoffThrowFirst:
            case aPickoffThrowSecond:
            case aPickoffThrowThird:
                CountPickOffThrow(PitcherAt(action, pitcher),
                                  BaseThrownTo(action.Action, aPickoffThrowFirst));
                break;
            case aCatcherPickoffAttemptFirst:
            case aCatcherPickoffAttemptSecond:
            case aCatcherPickoffAttemptThird:
                CountAtBase(AsCatcher(CatcherAt(action)), kPickOffThrows,
                            BaseThrownTo(action.Action, aCatcherPickoffAttemptFirst));
                break;
            default: break;
        }
    }

    static void CountPitch(PitcherStatsRecord& pitcher, Pitch pitch) {
        if (pitch == Pitch::None) return;
        ++pitcher.PitchCount;
        ++(pitch == Pitch::Strike ? pitcher.TotalStrikes : pitcher.TotalBalls);
    }

    void CountPickOffThrow(const PlayerId& pitcher, int base) {
        CountAtBase(stats_.Pitcher(pitcher), kPickOffThrows, base);
        CountAtBase(AsPitcher(pitcher), kPickOffThrows, base);
    }

    void CountOnBase(PitcherStatsRecord& pitcher) const {
        const BATTER_ON_BASE way = atBat_.OnBaseType;
        if (IsHit(way)) ++pitcher.HitsAllowed;
        CountHit(pitcher, way);
        if (way == BATTER_ON_BASE::HitByPitch) ++pitcher.BattersHit;
        if (way == BATTER_ON_BASE::DroppedThirdStrikeWildPitch) ++pitcher.WildPitches;
    }

    void CountOnBaseForCatcher() {
        using enum BATTER_ON_BASE;
        const BATTER_ON_BASE way = atBat_.OnBaseType;
        FielderStatsRecord& catcher = AsCatcher(catcher_);
        if (IsOneOf(way, DroppedThirdStrikePassedBall, DroppedThirdStrikeError) ||
            (way == Interference && ReachedThroughCatcher(atBat_))) {
            ++catcher.PitchesReceived;
        }
        if (IsDroppedThirdStrike(way) && ReachedThroughCatcher(atBat_)) ++catcher.DTSBatterOnBase;
        if (way == DroppedThirdStrikePassedBall) {
            ++catcher.PassBalls;
            ++stats_.General(catcher_, POSITION::Catcher).PassBalls;
        }
    }

    void CountAdvance(const PlayerId& pitcher, int n) {
        if (!atBat_.OnBase) return;
        const std::optional<RUNNER_ADVANCE> leg = NthOrEmpty(atBat_.BasePathsAdvance, BaseBefore(atBat_, n));
        if (leg == RUNNER_ADVANCE::BalkRunner) ++stats_.Pitcher(pitcher).Balks;
        if (leg == RUNNER_ADVANCE::WildPitch) ++stats_.Pitcher(pitcher).WildPitches;
        if (leg == RUNNER_ADVANCE::StolenBase) {
            ++stats_.Pitcher(pitcher).StolenBasesPitcher;
            ++AsPitcher(pitcher).StolenBasesAgainst;
            FielderStatsRecord& catcher = AsCatcher(CatcherAt(Nth(atBat_.Actions, n)));
            ++catcher.StolenBasesAgainst;
            ++catcher.StolenBaseAttemptsCatcher;
        }
    }

    void CountOut(const PlayerId& pitcher, const ActionRecord& action) {
        using enum PLAYER_OUT;
        const PLAYER_OUT kind = atBat_.OutType;
        if (kind == SacrificeFly) ++stats_.Pitcher(pitcher).SacrificeFlies;
        if (IsOneOf(kind, SacrificeBunt, Sacrifice)) ++stats_.Pitcher(pitcher).SacrificeBunts;
        if (kind == DroppedThird) {
            ++AsCatcher(catcher_).PitchesReceived;
            ++AsCatcher(catcher_).DTSRunnerOut;
        }
        if (kind == PickedOff && !atBat_.Fielders.empty()) CountPickedOff(atBat_.Fielders.front());
        if (IsCaughtStealing(kind)) CountCaughtStealing(CatcherAt(action));

        // A strikeout's out was counted with the strikeout.
        if (OutOnStrikes()) return;
        const PlayerId& responsible = atBat_.ResponsiblePitcher;
        ++stats_.Pitcher(PitcherAt(action, responsible.Name.IsAbsent() ? pitcher : responsible))
              .InningsPitched;
    }

    void CountPickedOff(const FielderRef& thrower) {
        const int base = atBat_.HighestSafeBase;
        if (base < 1 || base >= kHomePlate) return;
        if (thrower.Position == POSITION::Catcher) CountPickOff(AsCatcher(thrower), base);
        if (thrower.Position == POSITION::Pitcher) {
            CountPickOff(AsPitcher(thrower), base);
            CountPickOff(stats_.Pitcher(thrower), base);
            ++stats_.Pitcher(thrower).PickOffs;
        }
    }

    void CountCaughtStealing(const PlayerId& catcher) {
        const int base = atBat_.HighestSafeBase;
        for (const FielderRef& fielder : atBat_.Fielders) {
            if (fielder.Position != POSITION::Catcher || fielder.Name != catcher.Name) continue;
            FielderStatsRecord& record = AsCatcher(catcher);
            if (base == 1 || base == 2) {
                ++record.StolenBaseAttemptsCatcher;
                ++record.CaughtStealingCatcher;
                ++(base == 1 ? record.CSThrownOutSecond : record.CSThrownOutThird);
            } else if (base == 3) {
                ++(&fielder == &atBat_.Fielders.back() ? record.CSPutOutHome : record.CSThrownOutHome);
            }
        }
    }

    TeamGameStats& stats_;
    const HalfInGame& half_;
    const int index_;
    const AtBatRecord& atBat_;
    const LineupEntry catcher_;
    const std::optional<int> strikeOut_;  // the actions that decided them
    const std::optional<int> walk_;
};

}  // namespace

void ListPitchers(TeamGameStats& stats, const HalfInGame& half) {
    for (const AtBatRecord& atBat : half.record.AtBats) {
        const bool opensGame = half.inning == 1 && &atBat == &half.record.AtBats.front();
        for (int slot = 1; slot <= FilledSlots(atBat); ++slot) {
            PitcherStatsRecord& pitcher = stats.Pitcher(*Nth(atBat.Pitchers, slot).Pitcher);
            if (opensGame && slot == 1) ++pitcher.GamesStarted;
        }
    }
}

void CountBattery(TeamGameStats& stats, const HalfInGame& half, int atBatIndex, const LeagueOptions& rules) {
    BatteryCounter(stats, half, atBatIndex, rules).Run();
}

}  // namespace tallyvane
