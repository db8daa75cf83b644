/*
 * Turns the at-bats of a half-inning into the batting and running figures of its players. For each
 * at-bat CountBatting finds who batted, who ran and who is charged with the result, then
 * CountBatter and CountRunner add to the records of the last two. Tables that pair an outcome with
 * a counter do much of the work, so such an outcome needs a row and no branch. The counts add to
 * what the records already hold, so a half that is counted twice is doubled.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "core/statistics/counting.h"

namespace tallyvane {
namespace {

using Player = GeneralStatsRecord;

template <class Kind>
struct Counter {
    Kind kind;
    int Player::*count;
};

// A kind may have several rows, and each one counts: DroppedThirdStrikeError adds to both
// ReachedOnError and DTSE. Interference has no row, since CountBatter must first ask who
// interfered.
constexpr auto kWaysOnBase = std::to_array<Counter<BATTER_ON_BASE>>({
    {BATTER_ON_BASE::Bunt, &Player::Bunts},
    {BATTER_ON_BASE::BaseOnBalls, &Player::Walks},
    {BATTER_ON_BASE::IntentionalWalk, &Player::Walks},
    {BATTER_ON_BASE::HitByPitch, &Player::HitByPitch},
    {BATTER_ON_BASE::FieldersChoice, &Player::FieldersChoice},
    {BATTER_ON_BASE::FieldersChoiceDoublePlay, &Player::FieldersChoice},
    {BATTER_ON_BASE::Error, &Player::ReachedOnError},
    {BATTER_ON_BASE::AssistWithError, &Player::ReachedOnError},
    {BATTER_ON_BASE::DroppedThirdStrikeError, &Player::ReachedOnError},
    {BATTER_ON_BASE::DroppedThirdStrikeError, &Player::DTSE},
    {BATTER_ON_BASE::DroppedThirdStrikeWildPitch, &Player::DTSWP},
    {BATTER_ON_BASE::DroppedThirdStrikePassedBall, &Player::DTSPB},
    {BATTER_ON_BASE::SacrificeWithError, &Player::Sacrifice},
    {BATTER_ON_BASE::SacrificeFieldersChoice, &Player::Sacrifice},
    {BATTER_ON_BASE::SacHitError, &Player::SacrificeBunts},
    {BATTER_ON_BASE::SacFlyError, &Player::SacrificeFlies},
});

// Outs credited to the batter's record. StrikeOutLooking has no row, because CountBatter counts
// strikeouts through StruckOut.
constexpr auto kBatterOuts = std::to_array<Counter<PLAYER_OUT>>({
    {PLAYER_OUT::GroundOut, &Player::GroundOut},
    {PLAYER_OUT::FlyOut, &Player::FlyOut},
    {PLAYER_OUT::FoulFlyOut, &Player::FoulFlyOut},
    {PLAYER_OUT::PopOut, &Player::PopOut},
    {PLAYER_OUT::InfieldFly, &Player::InfieldFlyRuleOut},
    {PLAYER_OUT::LineDrive, &Player::LineDriveCaughtOut},
    {PLAYER_OUT::BuntOut, &Player::BuntOut},
    {PLAYER_OUT::BuntFoul, &Player::BuntFoul2Strikes},
    {PLAYER_OUT::DroppedThird, &Player::DroppedThirdStrikeOutFB},
    {PLAYER_OUT::Sacrifice, &Player::Sacrifice},
    {PLAYER_OUT::SacrificeBunt, &Player::SacrificeBunts},
    {PLAYER_OUT::SacrificeFly, &Player::SacrificeFlies},
    {PLAYER_OUT::DoublePlay, &Player::HitIntoDoublePlay},
    {PLAYER_OUT::GroundedIntoDoublePlay, &Player::HitIntoDoublePlay},
    {PLAYER_OUT::NonForceGDP, &Player::NonForceGDP},
    {PLAYER_OUT::SacFlyDoublePlay, &Player::SacFlyDoublePlay},
    {PLAYER_OUT::TriplePlay, &Player::HitIntoTriplePlay},
    {PLAYER_OUT::InterferenceOut, &Player::InterferenceOut},
    {PLAYER_OUT::ThrownBat, &Player::ThrownBatOut},
    {PLAYER_OUT::TouchedByOwnBattedBall, &Player::TouchedByOwnBattedBall},
    {PLAYER_OUT::BattedOutOfTurn, &Player::BattedOutOfTurn},
    {PLAYER_OUT::IllegallyBattedBall, &Player::IllegallyBattedBall},
    {PLAYER_OUT::CalledOut, &Player::CalledOut},
});

// Outs credited to whoever ran. No kind stands both here and in kBatterOuts, so one out is not
// counted through both tables. PickedOff is missing because its counter depends on the base.
constexpr auto kRunnerOuts = std::to_array<Counter<PLAYER_OUT>>({
    {PLAYER_OUT::ForcedOut, &Player::ForcedOut},
    {PLAYER_OUT::TaggedOut, &Player::TaggedOut},
    {PLAYER_OUT::CaughtStealingDoublePlay, &Player::CaughtStealingDoublePlay},
    {PLAYER_OUT::BaseLineViolation, &Player::BaseLineViolation},
    {PLAYER_OUT::MissedBase, &Player::MissedBase},
    {PLAYER_OUT::HitByFairBall, &Player::HitByFairBall},
    {PLAYER_OUT::LeftBaseEarly, &Player::LeftBaseEarly},
    {PLAYER_OUT::DidNotTagUp, &Player::DidNotTagUp},
    {PLAYER_OUT::LeftBasePath, &Player::LeftBasePath},
    {PLAYER_OUT::CircleViolation, &Player::CircleViolation},
    {PLAYER_OUT::LeadingOffViolation, &Player::LeadingOffViolation},
    {PLAYER_OUT::HeadFirstSlide, &Player::HeadFirstSlide},
    {PLAYER_OUT::OverRanBase, &Player::OverRanBase},
});

// Ordered by the base the runner set out from: a steal from first adds to Stole2nd, one from third
// to StoleHome.
constexpr CounterPerBase<Player> kSteals{&Player::Stole2nd, &Player::Stole3rd, &Player::StoleHome};
constexpr CounterPerBase<Player> kTimesCaught{&Player::CaughtStealing2nd, &Player::CaughtStealing3rd,
                                              &Player::CaughtStealingHM};
// Ordered by the base he was picked off, so base 1 means PickedOff1st.
constexpr CounterPerBase<Player> kPickOffs{&Player::PickedOff1st, &Player::PickedOff2nd,
                                           &Player::PickedOff3rd};

// Goes on after a match, because a kind may have more than one row. A kind without a row counts
// nothing.
template <class Table, class Kind>
void CountKind(Player& player, const Table& counters, Kind kind) {
    for (const Counter<Kind>& counter : counters) {
        if (counter.kind == kind) ++(player.*counter.count);
    }
}

void CountBatter(Player& batter, const AtBatRecord& atBat) {
    const BATTER_ON_BASE way = atBat.OnBaseType;
    // A batter who is listed but has no logged action yet has made no plate appearance.
    if (CameToBat(atBat) && atBat.ActionCount > 0) ++batter.PlateAppearances;
    if (IsOfficialAtBat(atBat)) ++batter.OfficialAtBats;
    if (IsSacrifice(atBat)) ++batter.TotalSacrifices;
    if (IsHit(way)) ++batter.Hits;
    CountHit(batter, way);
    CountKind(batter, kWaysOnBase, way);
    CountKind(batter, kBatterOuts, atBat.OutType);

    if (way == BATTER_ON_BASE::Interference) {
        ++(ReachedThroughCatcher(atBat) ? batter.CatcherInterference : batter.OtherFielderInterference);
    }
    if (StruckOut(atBat)) {
        // Every strikeout of another out type goes down as swinging.
        const bool looking = atBat.OutType == PLAYER_OUT::StrikeOutLooking;
        ++(looking ? batter.StrikeOutsLooking : batter.StrikeOutsSwinging);
    }
    // A file may hold any number here.
    batter.RBIs += std::clamp(RunsBattedIn(atBat), 0, std::numeric_limits<int>::max() - batter.RBIs);
}

// Shared by steals and by times caught, so both count as attempts.
void CountStealAttempt(Player& runner, const CounterPerBase<Player>& outcome, int fromBase) {
    ++runner.StolenBaseAttempts;
    CountAtBase(runner, outcome, fromBase);
}

void CountRunner(Player& runner, const AtBatRecord& atBat) {
    using enum RUNNER_ADVANCE;
    // Leg n leads from base n to the next, so a runner safe at third has legs 1 and 2 looked at.
    // The cap keeps a larger number from going past the leg that ends at home.
    for (int base = 1; base < std::min(atBat.HighestSafeBase, kHomePlate); ++base) {
        const std::optional<RUNNER_ADVANCE> leg = NthOrEmpty(atBat.BasePathsAdvance, base);
        if (IsOneOf(leg, StolenBase, DoubleSteal, TripleSteal)) {
            ++runner.StolenBases;
            CountStealAttempt(runner, kSteals, base);
        }
        // He was caught but stayed safe through an error, so his out type does not show it. It
        // counts as an attempt and as caught, not as a stolen base.
        if (leg == CaughtStealingWithError) CountStealAttempt(runner, kTimesCaught, base);
    }
    // The out came on the leg after his last safe base, which the loop above does not reach: safe
    // at 1 and then caught adds to CaughtStealing2nd.
    if (IsCaughtStealing(atBat.OutType)) CountStealAttempt(runner, kTimesCaught, atBat.HighestSafeBase);
    if (atBat.OutType == PLAYER_OUT::PickedOff) CountAtBase(runner, kPickOffs, atBat.HighestSafeBase);
    CountKind(runner, kRunnerOuts, atBat.OutType);

    if (ScoredARun(atBat)) ++runner.Runs;
    if (IsRunnerOnBase(atBat)) ++runner.LeftOnBase;
}

// A batter who left with two strikes is charged with the strikeout that his substitute completed.
const LineupEntry& BatterCharged(const AtBatRecord& atBat) {
    // With any result but a strikeout, the batter who finished is charged even if he replaced
    // another.
    return atBat.ReplacedBatter && StruckOut(atBat) ? *atBat.ReplacedBatter : *atBat.Batter;
}

}  // namespace

void CountBatting(TeamGameStats& stats, const HalfInningRecord& half) {
    for (const AtBatRecord& atBat : half.AtBats) {
        // The first at-bat without a batter ends the count, and later ones are not looked at.
        if (!atBat.Batter) break;
        // Kept as a number rather than a reference, so it still holds if a lookup below adds a
        // player.
        const int batter = stats.GetGeneralIndex(*atBat.Batter, atBat.Batter->Position);
        // A runner entered as the batter himself counts as no substitute, so he gets no second
        // entry as a pinch runner.
        const bool ranHimself = !atBat.Runner || PlayersEqual(*atBat.Runner, *atBat.Batter);
        const int runner = ranHimself ? batter : stats.GetGeneralIndex(*atBat.Runner, POSITION::PinchRunner);
        const LineupEntry& charged = BatterCharged(atBat);
        // When a substitute completes a strikeout, this goes to the man he replaced, while the
        // running below stays with the substitute or his runner.
        CountBatter(Nth(stats.GeneralStats, stats.GetGeneralIndex(charged, charged.Position)), atBat);
        CountRunner(Nth(stats.GeneralStats, runner), atBat);
    }
}

}  // namespace tallyvane
