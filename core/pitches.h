#pragma once

#include <cstdint>
#include <optional>

#include "core/baseball.h"
#include "core/league_options.h"

// What an at-bat's log says about pitches and who threw them. Slots and actions count from 1.
namespace tallyvane {

// The actions of an at-bat that belong to one pitcher slot. It is empty when last is below first.
struct Stretch {
    int first = 1;
    int last = 0;

    bool Holds(std::optional<int> action) const { return action && *action >= first && *action <= last; }
    bool operator==(const Stretch&) const = default;
};

// The number of actions in the log.
int LastAction(const AtBatRecord& atBat);

// From the action after the one where the slot before ended to the slot's HighestEvent, or to the end of the
// log when that is missing or 0, but for a slot that another follows: its pitcher was relieved before the
// at-bat had an action of its own. Never reaches beyond the log.
Stretch PitcherStretch(const AtBatRecord& atBat, int slot);

// The results whose own action stands for the at-bat's last pitch, a strike.
constexpr bool IsBallInPlay(BATTER_ON_BASE kind) {
    using enum BATTER_ON_BASE;
    return IsHit(kind) || IsDroppedThirdStrike(kind) ||
           IsOneOf(kind, FieldersChoice, FieldersChoiceDoublePlay, Error, AssistWithError, SacrificeWithError,
                   SacrificeFieldersChoice, SacHitError, SacFlyError, Interference);
}

constexpr bool IsBallInPlay(PLAYER_OUT kind) {
    using enum PLAYER_OUT;
    return IsDoublePlay(kind) || IsOneOf(kind, GroundOut, BuntOut, FlyOut, FoulFlyOut, PopOut, Sacrifice,
                                         SacrificeFly, SacrificeBunt, TouchedByOwnBattedBall, TriplePlay,
                                         IllegallyBattedBall, ThrownBat, LineDrive, InfieldFly, DroppedThird);
}

enum class Pitch : std::uint8_t { None, Strike, Ball };

// What an action of the at-bat adds to the pitch count.
Pitch PitchOf(ACTIONS action, const AtBatRecord& atBat);

// The action that makes the at-bat a strikeout: the last strike or, as the scorer may choose the result from
// a list without all of its strikes, a dropped third strike or the out. outOnStrikes tells whether the
// at-bat's kind of out is one for the caller: a foul bunt is in the statistics, but not in the pitcher's
// line.
std::optional<int> StrikeOutAction(const AtBatRecord& atBat, const LeagueOptions& rules, bool outOnStrikes);

// The action that completes the balls of a walk, when the log holds that many.
std::optional<int> DecidingBall(const AtBatRecord& atBat, const LeagueOptions& rules);

}  // namespace tallyvane
