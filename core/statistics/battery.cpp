#include "core/pitches.h"
#include "core/statistics/charges.h"
#include "core/statistics/counting.h"

namespace tallyvane {
namespace {

// However long the at-bat, a slot ends where the next one begins. The last one runs to the end of the log.
Stretch CountedStretch(const AtBatRecord& atBat, int slot) {
    Stretch stretch = PitcherStretch(atBat, slot);
    if (slot == FilledSlots(atBat)) stretch.last = LastAction(atBat);
    return stretch;
}

// Who was pitching when an event was logged while a later at-bat was on show: the pitcher of the slot of
// that at-bat which was current then, or its last one in a file that does not tell. Where the at-bat was
// dropped for having no action of its own, slot 0 is the one who pitched the at-bat before, slot n the n-th
// who came in during it and was relieved before it ended, and otherwise the fielding lineup tells who was on
// the mound at last.
std::optional<PlayerId> PitcherThen(const HalfInGame& half, const ActionRecord& action) {
    const std::vector<AtBatRecord>& atBats = half.record.AtBats;
    const AtBatRecord* then = FindNth(atBats, action.AtBatIndex);
    if (then == nullptr) {
        if (action.PitchingSlot) {
            const auto pitcher = PitcherOfDroppedAtBat(half, action.AtBatIndex, *action.PitchingSlot);
            if (pitcher) return std::optional<PlayerId>(*pitcher);
        }
        const LineupEntry onMound = GetFielderCount(half, action.AtBatIndex, POSITION::Pitcher);
        return FielderPresent(onMound) ? std::optional<PlayerId>(onMound) : std::nullopt;
    }
    const int filled = FilledSlots(*then);
    if (filled == 0) return std::nullopt;
    const int slot = action.PitchingSlot.value_or(filled);
    return *Nth(then->Pitchers, slot >= 1 && slot <= filled ? slot : filled).Pitcher;
}

void CountPitch(PitcherStatsRecord& pitcher, Pitch pitch) {
    if (pitch == Pitch::None) return;
    ++pitcher.PitchCount;
    ++(pitch == Pitch::Strike ? pitcher.TotalStrikes : pitcher.TotalBalls);
}

// Goes through one at-bat's log, and counts each action for the pitcher and the catcher of that moment.
class BatteryCounter {
public:
    BatteryCounter(TeamGameStats& stats, const HalfInGame& half, int index, const LeagueOptions& rules)
        : stats_(stats),
          half_(half),
          index_(index),
          atBat_(Nth(half.record.AtBats, index)),
          catcher_(GetCatcher(half, index)),
          strikeOut_(StrikeOutAction(atBat_, rules, IsOutOnStrikes(atBat_.OutType))),
          charged_(PitcherChargedWithBatter(atBat_, rules)),
          walk_(SlotChargedWithWalk(atBat_, rules)) {}

    void Run() {
        ChargeBatter();
        for (int slot = 1; slot <= FilledSlots(atBat_); ++slot) {
            CountStretch(PitcherOfSlot(slot), CountedStretch(atBat_, slot));
        }
    }

private:
    const FielderRef& PitcherOfSlot(int slot) const { return *Nth(atBat_.Pitchers, slot).Pitcher; }
    FielderStatsRecord& CatcherRecord() { return stats_.Fielder(catcher_, POSITION::Catcher); }

    // A runner's events are logged on his own at-bat, but by then others may be pitching and catching.
    Battery BatteryAt(const ActionRecord& action, const PlayerId& pitcherOfStretch) const {
        if (action.AtBatIndex <= index_) return {pitcherOfStretch, catcher_};
        return {PitcherThen(half_, action).value_or(pitcherOfStretch), GetCatcher(half_, action.AtBatIndex)};
    }

    // His run is charged with those of the whole half.
    void ChargeBatter() {
        if (walk_) ++stats_.Pitcher(PitcherOfSlot(*walk_)).Walks;
        if (!charged_) return;
        PitcherStatsRecord& pitcher = stats_.Pitcher(*charged_);
        if (CameToBat(atBat_)) ++pitcher.BattersFaced;
        if (IsOfficialAtBat(atBat_)) ++pitcher.OfficialAtBatsAllowed;
    }

    void CountStretch(const PlayerId& pitcher, Stretch stretch) {
        // Both are listed as fielders even when nothing follows.
        stats_.GetFielderIndex(catcher_, POSITION::Catcher);
        stats_.GetFielderIndex(pitcher, POSITION::Pitcher);

        PitcherStatsRecord& record = stats_.Pitcher(pitcher);
        CountFirstPitch(record, stretch);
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
        if (IsPlacedRunner(atBat_)) return;  // he was put on base, and no pitch was thrown to him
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
        if (IsOneOf(action.Action, aStrike, aBall)) ++CatcherRecord().PitchesReceived;
        if (action.Action == anOnBase) {
            CountOnBase(stats_.Pitcher(pitcher));
            CountOnBaseForCatcher();
        }
        if (action.Action == anOut) CountOut(pitcher, action);
        CountRunningGame(stats_, atBat_, n, BatteryAt(action, pitcher));
    }

    void CountOnBase(PitcherStatsRecord& pitcher) const {
        using enum BATTER_ON_BASE;
        const BATTER_ON_BASE way = atBat_.OnBaseType;
        if (IsHit(way)) ++pitcher.HitsAllowed;
        CountHit(pitcher, way);
        if (way == HitByPitch) ++pitcher.BattersHit;
        if (way == DroppedThirdStrikeWildPitch) ++pitcher.WildPitches;
        // A sacrifice on which the batter is safe counts against the pitcher as one on which he is out.
        if (way == SacFlyError) ++pitcher.SacrificeFlies;
        if (IsOneOf(way, SacrificeWithError, SacrificeFieldersChoice, SacHitError)) ++pitcher.SacrificeBunts;
    }

    void CountOnBaseForCatcher() {
        using enum BATTER_ON_BASE;
        const BATTER_ON_BASE way = atBat_.OnBaseType;
        FielderStatsRecord& catcher = CatcherRecord();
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

    void CountOut(const PlayerId& pitcher, const ActionRecord& action) {
        using enum PLAYER_OUT;
        const PLAYER_OUT kind = atBat_.OutType;
        if (kind == SacrificeFly) ++stats_.Pitcher(pitcher).SacrificeFlies;
        if (IsOneOf(kind, SacrificeBunt, Sacrifice)) ++stats_.Pitcher(pitcher).SacrificeBunts;
        if (kind == DroppedThird) {
            ++CatcherRecord().PitchesReceived;
            ++CatcherRecord().DTSRunnerOut;
        }

        // A strikeout's out was counted with the strikeout. Any other is his who was pitching when it was
        // made, whoever faced the runner.
        if (OutOnStrikes()) return;
        ++stats_.Pitcher(BatteryAt(action, pitcher).pitcher).InningsPitched;
    }

    TeamGameStats& stats_;
    const HalfInGame& half_;
    const int index_;
    const AtBatRecord& atBat_;
    const LineupEntry catcher_;
    const std::optional<int> strikeOut_;  // the action that decided it
    const FielderRef* const charged_;     // with the batter
    const std::optional<int> walk_;       // the slot charged with it
};

}  // namespace

void ListPitchers(TeamGameStats& stats, const HalfInGame& half) {
    for (const AtBatRecord& atBat : half.record.AtBats) {
        const bool opensGame = half.inning == 1 && &atBat == &half.record.AtBats.front();
        for (int slot = 1; slot <= FilledSlots(atBat); ++slot) {
            PitcherStatsRecord& pitcher = stats.Pitcher(*Nth(atBat.Pitchers, slot).Pitcher);
            pitcher.Appearances = 1;  // in this game, however often he came back
            if (opensGame && slot == 1) ++pitcher.GamesStarted;
        }
    }
}

void CountBattery(TeamGameStats& stats, const HalfInGame& half, int atBatIndex, const LeagueOptions& rules) {
    BatteryCounter(stats, half, atBatIndex, rules).Run();
}

}  // namespace tallyvane
