#include "core/statistics/charges.h"

#include <algorithm>

#include "core/baseball.h"
#include "core/pitches.h"
#include "core/statistics/counting.h"
#include "core/statistics/lineup_queries.h"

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

// The slot whose pitcher threw the ball that completed the walk.
std::optional<int> SlotOfDecidingBall(const AtBatRecord& atBat, const LeagueOptions& rules) {
    const std::optional<int> walk = DecidingBall(atBat, rules);
    for (int slot = FilledSlots(atBat); slot >= 1; --slot) {
        if (PitcherStretch(atBat, slot).Holds(walk)) return slot;
    }
    return std::nullopt;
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

// Whether his out was logged while another at-bat was on show and still undecided.
bool OutCameBeforePlay(const AtBatRecord& runner) {
    const auto out = std::ranges::find(runner.Actions, ACTIONS::anOut, &ActionRecord::Action);
    return out != runner.Actions.end() && out->BeforePlay == true;
}

// How the runner made the leg that the n-th action of his at-bat logs.
std::optional<RUNNER_ADVANCE> AdvanceOfAction(const AtBatRecord& runner, int n) {
    return NthOrEmpty(runner.BasePathsAdvance, BaseBefore(runner, n));
}

// The outs that a runner makes on his own, while the batter has no part in them: those of a kind that no play
// of the batter's brings about, and those of a kind that may come either way which were made while he was
// still up. A force, or a runner doubled off or hit by the ball, is the batter's play in whatever order it
// was entered.
bool IsOutWithoutTheBatter(const AtBatRecord& runner) {
    using enum PLAYER_OUT;
    const PLAYER_OUT kind = runner.OutType;
    if (IsCaughtStealing(kind) ||
        IsOneOf(kind, PickedOff, LeftBaseEarly, LeadingOffViolation, CircleViolation)) {
        return true;
    }
    if (IsOneOf(kind, ForcedOut, DidNotTagUp, HitByFairBall, NonForceGDP)) return false;
    return OutCameBeforePlay(runner);
}

// The at-bat during which the runner of the n-th at-bat crossed the plate.
int AtBatOfRun(const AtBatRecord& atBat, int n) {
    int when = n;
    for (const ActionRecord& action : atBat.Actions) {
        if (action.Action == ACTIONS::anAdvance) when = std::max(n, action.AtBatIndex);
    }
    return when;
}

// A muffed foul fly let the batter bat on.
bool FoulFlyWasMuffed(const AtBatRecord& atBat) {
    if (!atBat.OtherErrorType) return false;
    return std::ranges::find(*atBat.OtherErrorType, ERROR_TYPE::PopFoulError) != atBat.OtherErrorType->end();
}

// Where a pitcher's chances begin: the first of the half's at-bats in which he pitched, and his slot in it.
// For one whom none names, the start of the half.
struct FirstChance {
    int atBat = 1;
    int slot = 1;

    // Whether the runner's event logged with this record came after the pitcher took the mound. Where the
    // log names no slot, the event was in the at-bat's own log, or in an older file: his, from that at-bat.
    bool Holds(const ActionRecord& record) const {
        return record.AtBatIndex > atBat ||
               (record.AtBatIndex == atBat && record.PitchingSlot.value_or(slot) >= slot);
    }
};

FirstChance FirstChanceOf(const HalfInningRecord& half, const FielderRef* pitcher) {
    for (int index = 1; pitcher != nullptr && index <= Count(half.AtBats); ++index) {
        const AtBatRecord& atBat = Nth(half.AtBats, index);
        for (int slot = 1; slot <= FilledSlots(atBat); ++slot) {
            if (PlayersEqual(*Nth(atBat.Pitchers, slot).Pitcher, *pitcher)) return {index, slot};
        }
    }
    return {};
}

// The batter would have been put out on his play but for a misplay: he reached on an error or a passed third
// strike. A third strike that got by on a wild pitch is the pitcher's doing, and a batter who reached on
// catcher's interference might have been safe without it.
bool MisplaySavedBatter(const AtBatRecord& atBat) {
    using enum BATTER_ON_BASE;
    return ReachedOnError(atBat.OnBaseType) || atBat.OnBaseType == DroppedThirdStrikePassedBall;
}

// Whether a misplay kept the runner of the n-th at-bat from an out before the play of the given at-bat, from
// the given first chance on. A muffed foul fly came before his own play, and a runner who was caught stealing
// was caught before the play of the batter then up, unless that batter was he himself; a throw that beat a
// runner on the bases and was dropped was part of a play.
bool MisplaySavedRunner(const AtBatRecord& atBat, int n, int play, FirstChance first) {
    if (n >= first.atBat && (n < play || (n == play && FoulFlyWasMuffed(atBat))) &&
        (MisplaySavedBatter(atBat) || FoulFlyWasMuffed(atBat))) {
        return true;
    }
    for (int action = 1; action <= Count(atBat.Actions); ++action) {
        const ActionRecord& record = Nth(atBat.Actions, action);
        if (record.Action != ACTIONS::anAdvance || !first.Holds(record)) continue;
        const std::optional<RUNNER_ADVANCE> kind = AdvanceOfAction(atBat, action);
        const int when = record.AtBatIndex;
        const bool beforePlay = when < play || (when == play && when != n);
        if (kind == RUNNER_ADVANCE::CaughtStealingWithError && beforePlay) return true;
        if (kind == RUNNER_ADVANCE::AssistWithErrorRunner && when < play) return true;
    }
    return false;
}

// Whether the runner of the n-th at-bat was put out before the play of the given at-bat: on an earlier one,
// or while its batter was still up.
bool PutOutBefore(const AtBatRecord& atBat, int n, int play) {
    if (!atBat.Out) return false;
    const int when = AtBatOfOut(atBat, n);
    if (when < play) return true;
    if (when > play || when == n) return false;
    return OutCameBeforePlay(atBat);
}

// The outs that the half would have had before the play of the given at-bat, had no fielder erred: those
// made, and one for each runner whom a misplay kept alive from the given first chance on.
int OutsWithoutErrors(const HalfInningRecord& half, int play, FirstChance first) {
    int outs = 0;
    for (int index = 1; index <= Count(half.AtBats); ++index) {
        const AtBatRecord& atBat = Nth(half.AtBats, index);
        if (PutOutBefore(atBat, index, play) || MisplaySavedRunner(atBat, index, play, first)) ++outs;
    }
    return outs;
}

// The advances that a runner makes between pitches, apart from the batter's play: a run scored so is in
// before any out of that play.
constexpr bool IsAdvanceBetweenPitches(RUNNER_ADVANCE kind) {
    using enum RUNNER_ADVANCE;
    return IsOneOf(kind, StolenBase, WildPitch, PassedBall, BalkRunner, PreviousWildPitch, PreviousPassedBall,
                   PreviousBalk, DefensiveIndifference, CaughtStealingWithError, DoubleSteal, TripleSteal);
}

// Whether the runner crossed the plate on the play of the at-bat during which he scored, rather than between
// its pitches.
bool ScoredOnThePlay(const AtBatRecord& runner) {
    for (int action = Count(runner.Actions); action >= 1; --action) {
        if (Nth(runner.Actions, action).Action != ACTIONS::anAdvance) continue;
        const std::optional<RUNNER_ADVANCE> kind = AdvanceOfAction(runner, action);
        return !kind || !IsAdvanceBetweenPitches(*kind);
    }
    return true;
}

// Whether the n-th at-bat gave, on the play of the given at-bat, an out that keeps a run of that play from
// counting, had no fielder erred from the given first chance on: the batter's before he reached first base,
// also where a misplay let him reach it, or a runner's on a force or doubled off a caught fly. A runner
// tagged out on the bases may be so after the run is in.
bool OutBeatsRunsOfPlay(const AtBatRecord& atBat, int n, int play, FirstChance first) {
    using enum PLAYER_OUT;
    if (n == play) {
        return (n >= first.atBat && MisplaySavedBatter(atBat)) ||
               (atBat.Out && !atBat.OnBase && AtBatOfOut(atBat, n) == play);
    }
    return atBat.Out && AtBatOfOut(atBat, n) == play && !PutOutBefore(atBat, n, play) &&
           IsOneOf(atBat.OutType, ForcedOut, DidNotTagUp);
}

// The outs of the play of the given at-bat that come before a run scored on it.
int OutsBeforeRunsOfPlay(const HalfInningRecord& half, int play, FirstChance first) {
    int outs = 0;
    for (int index = 1; index <= Count(half.AtBats); ++index) {
        if (OutBeatsRunsOfPlay(Nth(half.AtBats, index), index, play, first)) ++outs;
    }
    return outs;
}

constexpr bool IsSacrificeWithError(BATTER_ON_BASE kind) {
    using enum BATTER_ON_BASE;
    return IsOneOf(kind, SacrificeWithError, SacHitError, SacFlyError);
}

// The legs of the runner's way that he ran on the error of a botched sacrifice, which would have moved him
// one base without it: the first that he ran on each such play.
std::vector<int> LegsOfSacrifices(const HalfInningRecord& half, const AtBatRecord& runner) {
    std::vector<int> legs;
    std::optional<int> lastSacrifice;
    for (int n = 1; n <= Count(runner.Actions); ++n) {
        const int play = Nth(runner.Actions, n).AtBatIndex;
        if (Nth(runner.Actions, n).Action != ACTIONS::anAdvance || play == lastSacrifice) continue;
        const AtBatRecord* atBat = FindNth(half.AtBats, play);
        if (atBat == nullptr || !IsSacrificeWithError(atBat->OnBaseType)) continue;
        lastSacrifice = play;
        const int leg = BaseBefore(runner, n);
        if (NthOrEmpty(runner.BasePathsAdvance, leg) == RUNNER_ADVANCE::PreviousError) legs.push_back(leg);
    }
    return legs;
}

bool IsEarned(const HalfInningRecord& half, int n, const FielderRef* charged, const LeagueOptions& rules) {
    const AtBatRecord& runner = Nth(half.AtBats, n);
    // Nobody had to put out a runner placed on base, nor a batter whom a muffed foul fly let bat on.
    if (!runner.Score || IsPlacedRunner(runner) || FoulFlyWasMuffed(runner)) return false;
    const std::vector<int> sacrifices = LegsOfSacrifices(half, runner);
    const bool movedBySacrifice = !OwesNothingToMisplay(runner) && OwesNothingToMisplay(runner, sacrifices);
    if (!runner.EarnedRun && !movedBySacrifice) return false;
    const int play = AtBatOfRun(runner, n);
    const FirstChance first = FirstChanceOf(half, charged);
    const int outsOfPlay = ScoredOnThePlay(runner) ? OutsBeforeRunsOfPlay(half, play, first) : 0;
    return OutsWithoutErrors(half, play, first) + outsOfPlay < rules.OutsPerInning;
}

struct ChargedRunner {
    int atBat = 0;
    const FielderRef* pitcher = nullptr;
};

// Goes through a half's at-bats, and keeps the charges of the runners on base in the order of their bases,
// the lead runner's first.
class RunCharges {
public:
    RunCharges(const HalfInningRecord& half, const LeagueOptions& rules)
        : half_(half), atBats_(half.AtBats), rules_(rules), charged_(atBats_.size()) {}

    std::vector<const FielderRef*> Run() {
        for (int now = 1; now <= Count(atBats_); ++now) {
            // Those put out before the batter's play, or without it, take their charges with them.
            const bool play = HasResult(Nth(atBats_, now));
            std::erase_if(onBase_, [&](const ChargedRunner& runner) {
                return IsOutAt(runner, now) && (!play || IsOutWithoutTheBatter(AtBatOf(runner)));
            });
            if (play) onBase_.push_back({now, ChargedWithRunner(now)});
            HandOnChargesOfOuts(now);
            SettleRuns([&](const ChargedRunner& runner) {
                return AtBatOfRun(AtBatOf(runner), runner.atBat) <= now;
            });
        }
        // A run that a file places after the half's last at-bat.
        SettleRuns([](const ChargedRunner&) { return true; });
        return charged_;
    }

private:
    const AtBatRecord& AtBatOf(const ChargedRunner& runner) const { return Nth(atBats_, runner.atBat); }

    // A runner placed on base was faced by nobody. He is charged to whoever pitches first once he is there:
    // one who was relieved before that has thrown nothing since, though he was on the mound when the
    // scorer placed the runner.
    const FielderRef* ChargedWithRunner(int now) const {
        const AtBatRecord& atBat = Nth(atBats_, now);
        if (!IsPlacedRunner(atBat) || now == Count(atBats_)) return PitcherChargedWithBatter(atBat, rules_);
        for (int later = now + 1; later <= Count(atBats_); ++later) {
            const AtBatRecord& next = Nth(atBats_, later);
            for (int slot = 1; slot <= FilledSlots(next); ++slot) {
                const Stretch stretch = PitcherStretch(next, slot);
                if (stretch.first <= stretch.last || RunnersEventsName(half_, later, slot)) {
                    return &PitcherOfSlot(next, slot);
                }
            }
        }
        // Nobody has pitched yet: the one on the mound now.
        const AtBatRecord& next = Nth(atBats_, now + 1);
        return FilledSlots(next) > 0 ? &PitcherOfSlot(next, FilledSlots(next))
                                     : PitcherChargedWithBatter(atBat, rules_);
    }

    bool IsOutAt(const ChargedRunner& runner, int now) const {
        return AtBatOf(runner).Out && AtBatOfOut(AtBatOf(runner), runner.atBat) == now;
    }

    // The charges stay with the bases, and the runners behind move up to take them. The batter's own
    // charge, the last one, is the one that falls away.
    void HandOnChargesOfOuts(int now) {
        std::vector<const FielderRef*> charges;
        for (const ChargedRunner& runner : onBase_) charges.push_back(runner.pitcher);
        std::erase_if(onBase_, [&](const ChargedRunner& runner) { return IsOutAt(runner, now); });
        for (std::size_t n = 0; n < onBase_.size(); ++n) onBase_[n].pitcher = charges[n];
    }

    void SettleRuns(auto hasScored) {
        std::erase_if(onBase_, [&](const ChargedRunner& runner) {
            if (!ScoredARun(AtBatOf(runner)) || !hasScored(runner)) return false;
            Nth(charged_, runner.atBat) = runner.pitcher;
            return true;
        });
    }

    const HalfInningRecord& half_;
    const std::vector<AtBatRecord>& atBats_;
    const LeagueOptions& rules_;
    std::vector<const FielderRef*> charged_;
    std::vector<ChargedRunner> onBase_;
};

}  // namespace

std::optional<int> SlotChargedWithWalk(const AtBatRecord& atBat, const LeagueOptions& rules) {
    std::optional<int> slot = SlotOfDecidingBall(atBat, rules);
    while (slot > 1 && CountFavoursBatter(atBat, PitcherStretch(atBat, *slot).first, rules)) --*slot;
    return slot;
}

const FielderRef* PitcherChargedWithBatter(const AtBatRecord& atBat, const LeagueOptions& rules) {
    // Only a walk that went back past a change of pitchers takes the batter with it. Otherwise the batter is
    // the responsible pitcher's, as with any other result.
    const std::optional<int> walk = SlotChargedWithWalk(atBat, rules);
    if (IsWalk(atBat.OnBaseType) && walk != SlotOfDecidingBall(atBat, rules)) {
        return &PitcherOfSlot(atBat, *walk);
    }
    if (!atBat.ResponsiblePitcher.Name.Text().empty()) return &atBat.ResponsiblePitcher;
    const std::optional<int> decided = SlotThatDecided(atBat, rules);
    return decided ? &PitcherOfSlot(atBat, *decided) : nullptr;
}

std::vector<const FielderRef*> PitchersChargedWithRuns(const HalfInningRecord& half,
                                                       const LeagueOptions& rules) {
    return RunCharges(half, rules).Run();
}

void ChargeRuns(TeamGameStats& stats, const HalfInningRecord& half, const LeagueOptions& rules) {
    const std::vector<const FielderRef*> charged = PitchersChargedWithRuns(half, rules);
    for (int n = 1; n <= Count(half.AtBats); ++n) {
        if (Nth(charged, n) == nullptr) continue;
        PitcherStatsRecord& pitcher = stats.Pitcher(*Nth(charged, n));
        ++pitcher.RunsAllowed;
        if (IsEarned(half, n, Nth(charged, n), rules)) ++pitcher.EarnedRuns;
    }
}

bool CountsAsEarned(const HalfInningRecord& half, int n, const LeagueOptions& rules) {
    const std::vector<const FielderRef*> charged = PitchersChargedWithRuns(half, rules);
    return IsEarned(half, n, Nth(charged, n), rules);
}

}  // namespace tallyvane
