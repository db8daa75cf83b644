#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <type_traits>

#include "core/game_record.h"
#include "core/one_based.h"

// The records in the game's own words.
namespace tallyvane {

// Lets one function serve a record and a const record alike.
template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

template <class T, class... Others>
constexpr bool IsOneOf(T value, Others... others) {
    return ((value == others) || ...);
}

// Players

// The same name, and the same uniform number when both are read as numbers: "00" is 0 and "7" is 7.
inline bool PlayersEqual(const PlayerId& a, const PlayerId& b) {
    return a.Name == b.Name && a.UniformNumber.Number() == b.UniformNumber.Number();
}

// False when there is no first player.
template <std::derived_from<PlayerId> Player>
bool PlayersEqual(const std::optional<Player>& a, const PlayerId& b) {
    return a && PlayersEqual(*a, b);
}

// The first player of the roster who is the same man as this one, leaving out the n-th (from 1), as when
// he is the one being edited. Every report would make the two one man.
inline const PlayerRecord* RosterTwin(const std::vector<PlayerRecord>& players, const PlayerId& player,
                                      int except = 0) {
    for (int number = 1; number <= Count(players); ++number) {
        if (number != except && PlayersEqual(Nth(players, number), player)) return &Nth(players, number);
    }
    return nullptr;
}

// Stricter than PlayersEqual: the number 7 is not the text "7".
inline bool PlayersIdentical(const PlayerId& a, const PlayerId& b) { return a == b; }

inline constexpr int kPlaceholderNumber = -2;

// Stands for a position that nobody holds.
inline LineupEntry PositionPlaceholder(POSITION position) {
    LineupEntry placeholder{{NumberOf(position), kPlaceholderNumber}};
    placeholder.Position = position;
    return placeholder;
}

inline bool FielderPresent(const PlayerId& player) { return player.UniformNumber != kPlaceholderNumber; }

inline FielderRef RefTo(const LineupEntry& entry) {
    return {{entry.Name, entry.UniformNumber}, entry.Position};
}

// Teams and halves

constexpr Side Opponent(Side side) { return side == Side::HOME ? Side::VISITOR : Side::HOME; }
constexpr Side SideAtBat(bool topHalf) { return topHalf ? Side::VISITOR : Side::HOME; }
constexpr Side SideInField(bool topHalf) { return Opponent(SideAtBat(topHalf)); }

auto& TeamOf(MaybeConst<GameRecord> auto& game, Side side) {
    return side == Side::HOME ? game.Home : game.Visitor;
}
auto& HalfOf(MaybeConst<InningRecord> auto& inning, bool topHalf) {
    return topHalf ? inning.Top : inning.Bottom;
}
auto& BattingHalf(MaybeConst<InningRecord> auto& inning, Side side) {
    return HalfOf(inning, side == Side::VISITOR);
}
auto& FieldingHalf(MaybeConst<InningRecord> auto& inning, Side side) {
    return HalfOf(inning, side == Side::HOME);
}

// At-bats

inline bool HasResult(const AtBatRecord& atBat) { return atBat.OnBase || atBat.Out; }
// A runner whom the tie-breaker rule puts on base has not come to bat.
inline bool IsPlacedRunner(const AtBatRecord& atBat) {
    return atBat.OnBaseType == BATTER_ON_BASE::TieBreakerRule;
}
// The batter faced the pitcher to the end of his turn.
inline bool CameToBat(const AtBatRecord& atBat) { return HasResult(atBat) && !IsPlacedRunner(atBat); }
inline bool IsRunnerOnBase(const AtBatRecord& atBat) { return atBat.OnBase && !atBat.Out && !atBat.Score; }
inline bool ScoredARun(const AtBatRecord& atBat) {
    return atBat.Score && atBat.HighestSafeBase == kHomePlate;
}

inline int OutsIn(const HalfInningRecord& half) {
    return static_cast<int>(std::ranges::count_if(half.AtBats, &AtBatRecord::Out));
}

// The slots from the first that hold a pitcher.
inline int FilledSlots(const AtBatRecord& atBat) {
    int filled = 0;  // not "slots": that is a macro wherever Qt's headers come first
    while (filled < Count(atBat.Pitchers) && Nth(atBat.Pitchers, filled + 1).Pitcher) ++filled;
    return filled;
}

// Hands the visit each pitcher slot that a runner's event names while the given at-bat was on show.
void ForEachPitchingSlotOf(MaybeConst<HalfInningRecord> auto& half, int atBatIndex, auto visit) {
    for (auto& runner : half.AtBats) {
        for (auto& action : runner.Actions) {
            if (action.AtBatIndex == atBatIndex && action.PitchingSlot) visit(action.PitchingSlot);
        }
    }
}

// Whether a runner's event, logged while the half's at-bat of that index was on show, names the pitcher of
// that at-bat's slot as the one then on the mound.
inline bool RunnersEventsName(const HalfInningRecord& half, int atBatIndex, int slot) {
    return std::ranges::any_of(half.AtBats, [&](const AtBatRecord& runner) {
        return std::ranges::any_of(runner.Actions, [&](const ActionRecord& action) {
            return action.AtBatIndex == atBatIndex && action.PitchingSlot == slot;
        });
    });
}

// The pitcher of the last filled slot; an empty record when the at-bat names none.
inline const FielderRef& getAtBatCurrentPitcher(const AtBatRecord& atBat) {
    static const FielderRef nobody;
    const int slot = FilledSlots(atBat);
    return slot > 0 ? *Nth(atBat.Pitchers, slot).Pitcher : nobody;
}

// The pitcher who threw the batter's first pitch, or who is to throw it. One who was relieved before the
// at-bat had an action of its own keeps his slot only for what the runners did while he was on the mound.
inline const std::optional<FielderRef>& PitcherWhoBegan(const AtBatRecord& atBat) {
    const int filled = FilledSlots(atBat);
    for (int slot = 1; slot < filled; ++slot) {
        if (Nth(atBat.Pitchers, slot).HighestEvent.value_or(0) > 0) return Nth(atBat.Pitchers, slot).Pitcher;
    }
    return Nth(atBat.Pitchers, std::max(filled, 1)).Pitcher;
}

// Kinds of play

constexpr bool IsHit(BATTER_ON_BASE kind) {
    using enum BATTER_ON_BASE;
    return IsOneOf(kind, Single, Bunt, Double, GroundRuleDouble, Triple, HomeRun, InsideParkHomeRun);
}

// The base on which a hit ends; 0 for what is no hit.
constexpr int BasesOfHit(BATTER_ON_BASE kind) {
    using enum BATTER_ON_BASE;
    if (IsOneOf(kind, HomeRun, InsideParkHomeRun)) return kHomePlate;
    if (kind == Triple) return 3;
    if (IsOneOf(kind, Double, GroundRuleDouble)) return 2;
    return IsHit(kind) ? 1 : 0;
}

constexpr bool IsWalk(BATTER_ON_BASE kind) {
    return IsOneOf(kind, BATTER_ON_BASE::BaseOnBalls, BATTER_ON_BASE::IntentionalWalk);
}

constexpr bool IsDroppedThirdStrike(BATTER_ON_BASE kind) {
    using enum BATTER_ON_BASE;
    return IsOneOf(kind, DroppedThirdStrikeWildPitch, DroppedThirdStrikePassedBall, DroppedThirdStrikeError);
}

// The two outs that are marked with a K.
constexpr bool IsStrikeOut(PLAYER_OUT kind) {
    return IsOneOf(kind, PLAYER_OUT::StrikeOut, PLAYER_OUT::StrikeOutLooking);
}

// The outs whose third strike is logged as a strike of its own, which the scorer may choose before the count
// has reached it. A dropped third strike is a ball in play.
constexpr bool IsOutOnLoggedStrike(PLAYER_OUT kind) {
    return IsStrikeOut(kind) || kind == PLAYER_OUT::BuntFoul;
}

// The outs of a batter that take one runner with him.
constexpr bool IsDoublePlay(PLAYER_OUT kind) {
    using enum PLAYER_OUT;
    return IsOneOf(kind, DoublePlay, GroundedIntoDoublePlay, NonForceGDP, SacFlyDoublePlay);
}

// The players whom the whole play puts out, the one whose out it is among them.
constexpr int PlayersPutOut(PLAYER_OUT kind) {
    if (kind == PLAYER_OUT::TriplePlay) return 3;
    return IsDoublePlay(kind) || kind == PLAYER_OUT::CaughtStealingDoublePlay ? 2 : 1;
}

// The base that the runner held just before the n-th action of his at-bat; 0 while he was still at the plate.
inline int BaseBefore(const AtBatRecord& atBat, int n) {
    const BATTER_ON_BASE way = atBat.OnBaseType;
    const int baseReached = IsPlacedRunner(atBat) ? 2 : std::max(BasesOfHit(way), 1);
    int base = 0;
    for (int earlier = 1; earlier < n && base < kHomePlate; ++earlier) {
        const ACTIONS action = Nth(atBat.Actions, earlier).Action;
        if (action == ACTIONS::anOnBase) base += baseReached;
        if (action == ACTIONS::anAdvance) ++base;
    }
    return base;
}

// Earned runs and runs batted in

// The advances after which the scorer names a fielder for the error.
constexpr bool IsAdvanceOnError(RUNNER_ADVANCE kind) {
    using enum RUNNER_ADVANCE;
    return kind == ErrorRunner || kind == AssistWithErrorRunner || kind == CaughtStealingWithError;
}

constexpr bool ReachedOnError(BATTER_ON_BASE kind) {
    using enum BATTER_ON_BASE;
    return IsOneOf(kind, Error, AssistWithError, SacrificeWithError, SacHitError, SacFlyError,
                   DroppedThirdStrikeError);
}

// An advance that the runner owes to the defence rather than to his side.
constexpr bool MakesRunUnearned(std::optional<RUNNER_ADVANCE> kind) {
    using enum RUNNER_ADVANCE;
    return kind && (IsAdvanceOnError(*kind) || IsOneOf(*kind, PassedBall, PreviousError, PreviousPassedBall));
}

// Whether the runner owes neither his base nor any advance to a misplay, leaving aside the legs from the
// given bases. This is the judgement on his run alone, which the scorer may overrule.
inline bool OwesNothingToMisplay(const AtBatRecord& atBat, std::span<const int> excusedLegs = {}) {
    using enum BATTER_ON_BASE;
    const auto isCharged = [](const FielderRef& fielder) { return fielder.Position != POSITION::Bench; };
    if (ReachedOnError(atBat.OnBaseType) ||
        IsOneOf(atBat.OnBaseType, Interference, DroppedThirdStrikePassedBall) ||
        std::ranges::any_of(atBat.BasePathErrors, isCharged)) {
        return false;
    }
    for (int leg = 1; leg <= Count(atBat.BasePathsAdvance); ++leg) {
        if (MakesRunUnearned(Nth(atBat.BasePathsAdvance, leg)) &&
            std::ranges::find(excusedLegs, leg) == excusedLegs.end())
            return false;
    }
    return true;
}

// No run is batted in on a ground ball that the fielders turn into a double play, whichever way round they
// made it, even when the batter was safe.
inline bool IsGroundBallDoublePlay(const AtBatRecord& atBat) {
    using enum PLAYER_OUT;
    return IsOneOf(atBat.OutType, GroundedIntoDoublePlay, NonForceGDP) ||
           atBat.OnBaseType == BATTER_ON_BASE::FieldersChoiceDoublePlay;
}

// The runs that the batter is credited with having batted in. Whatever count the scorer has given a
// ground-ball double play, it bats in none.
inline int RunsBattedIn(const AtBatRecord& atBat) { return IsGroundBallDoublePlay(atBat) ? 0 : atBat.RBIs; }

}  // namespace tallyvane
