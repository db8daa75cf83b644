#pragma once

#include <array>

#include "core/baseball.h"
#include "core/league_options.h"
#include "core/statistics/lineup_queries.h"
#include "core/statistics/team_game_stats.h"

// The steps of ParseGame, and what they share.
namespace tallyvane {

// For the team at bat in the half.
void CountBatting(TeamGameStats& stats, const HalfInningRecord& half);

// For the team in the field. Its pitchers are listed first, in the order in which they came in, since a
// runner's at-bat can tell of a pitcher who comes several batters later.
void ListPitchers(TeamGameStats& stats, const HalfInGame& half);
void CountBattery(TeamGameStats& stats, const HalfInGame& half, int atBatIndex, const LeagueOptions& rules);
void CountFielding(TeamGameStats& stats, const AtBatRecord& atBat);
// The runs allowed and the earned runs, for the whole half at once.
void ChargeRuns(TeamGameStats& stats, const HalfInningRecord& half, const LeagueOptions& rules);

struct Battery {
    PlayerId pitcher;
    PlayerId catcher;
};

// What the at-bat's n-th action means for those who had to hold its runner: a steal, balk, wild pitch or
// pickoff, or a runner caught stealing.
void CountRunningGame(TeamGameStats& stats, const AtBatRecord& atBat, int n, const Battery& battery);

// Three counters, for a runner who stands on, or leaves, first, second and third base.
template <class Record>
using CounterPerBase = std::array<int Record::*, 3>;

// Any other base counts nothing.
template <class Record, class Base>
void CountAtBase(Record& record, const CounterPerBase<Base>& counters, int base) {
    if (const auto* counter = FindNth(counters, base)) ++(record.**counter);
}

inline void CountHit(HitsByLength& hits, BATTER_ON_BASE kind) {
    constexpr std::array kCounters{&HitsByLength::Singles, &HitsByLength::Doubles, &HitsByLength::Triples,
                                   &HitsByLength::HomeRuns};
    if (const auto* counter = FindNth(kCounters, BasesOfHit(kind))) ++(hits.**counter);
}

inline bool IsSacrifice(const AtBatRecord& atBat) {
    using enum BATTER_ON_BASE;
    using enum PLAYER_OUT;
    return IsOneOf(atBat.OnBaseType, SacrificeWithError, SacrificeFieldersChoice, SacHitError, SacFlyError) ||
           IsOneOf(atBat.OutType, SacrificeBunt, SacrificeFly, Sacrifice);
}

inline bool IsOfficialAtBat(const AtBatRecord& atBat) {
    using enum BATTER_ON_BASE;
    return CameToBat(atBat) && !IsSacrifice(atBat) && !IsWalk(atBat.OnBaseType) &&
           !IsOneOf(atBat.OnBaseType, HitByPitch, Interference);
}

// The outs that count as a strikeout, whether or not they are marked with a K.
constexpr bool IsOutOnStrikes(PLAYER_OUT kind) {
    return IsStrikeOut(kind) || IsOneOf(kind, PLAYER_OUT::BuntFoul, PLAYER_OUT::DroppedThird);
}

// Whether he was put out or reached base on the dropped third strike.
inline bool StruckOut(const AtBatRecord& atBat) {
    return IsOutOnStrikes(atBat.OutType) || IsDroppedThirdStrike(atBat.OnBaseType);
}

constexpr bool IsCaughtStealing(PLAYER_OUT kind) {
    return IsOneOf(kind, PLAYER_OUT::CaughtStealing, PLAYER_OUT::CaughtStealingDoublePlay);
}

inline bool ReachedThroughCatcher(const AtBatRecord& atBat) {
    return !atBat.OnBaseFielders.empty() && atBat.OnBaseFielders.front().Position == POSITION::Catcher;
}

}  // namespace tallyvane
