#pragma once

#include <array>
#include <string_view>

#include "core/named_enum.h"

namespace tallyvane {

// Game files store these enums by number and the pick lists show them by name: never reorder or rename
// a member.

// clang-format off
TALLYVANE_NAMED_ENUM(ACTIONS,
    NoAction, aStrike, aBall, aFoul, anOnBase, anOut, anAdvance, anRBI, anUpOut, aDownOut,
    aPickoffThrowFirst, aPickoffThrowSecond, aPickoffThrowThird,
    aCatcherPickoffAttemptFirst, aCatcherPickoffAttemptSecond, aCatcherPickoffAttemptThird,
    aSubCatcher, aCourtesyRunner, anOtherError)

TALLYVANE_NAMED_ENUM(BATTER_ON_BASE,
    NotOnBase, Single, Double, Triple, HomeRun, BaseOnBalls, IntentionalWalk, HitByPitch, AwardedBase,
    Interference, FieldersChoice, Error, AssistWithError, SacrificeWithError, DroppedThirdStrikeWildPitch,
    DroppedThirdStrikePassedBall, Bunt, InsideParkHomeRun, GroundRuleDouble, TieBreakerRule,
    SacrificeFieldersChoice, SacHitError, SacFlyError, DroppedThirdStrikeError, FieldersChoiceDoublePlay)

TALLYVANE_NAMED_ENUM(PLAYER_OUT,
    NotOut, StrikeOut, StrikeOutLooking, GroundOut, FlyOut, FoulFlyOut, DoublePlay, TriplePlay,
    SacrificeFly, SacrificeBunt, InterferenceOut, DroppedThird, BuntFoul, ForcedOut, TaggedOut,
    CaughtStealing, LeftBaseEarly, DidNotTagUp, PickedOff, LeftBasePath, MissedBase, IllegallyBattedBall,
    BattedOutOfTurn, HitByFairBall, TouchedByOwnBattedBall, LineDrive, CalledOut, CircleViolation,
    LeadingOffViolation, HeadFirstSlide, Sacrifice, GroundedIntoDoublePlay, InfieldFly, ThrownBat, BuntOut,
    OverRanBase, NonForceGDP, CaughtStealingDoublePlay, SacFlyDoublePlay, BaseLineViolation, PopOut)

// A Previous... member is an advance that follows from an earlier event of the same play.
TALLYVANE_NAMED_ENUM(RUNNER_ADVANCE,
    None, StolenBase, BattedForward, RunnerAwardedBase, WildPitch, PassedBall, BalkRunner, ErrorRunner,
    PreviousError, PreviousWildPitch, PreviousPassedBall, PreviousBalk, WalkedForward, AdditionalBase,
    FieldersChoiceAdvance, AssistWithErrorRunner, CaughtStealingWithError, DefensiveIndifference,
    AdvanceOnThrow, DoubleSteal, TripleSteal, AdvanceOnInterference)

TALLYVANE_NAMED_ENUM(POSITION,
    Bench, Pitcher, Catcher, FirstBase, SecondBase, ThirdBase, ShortStop, LeftField, CenterField,
    RightField, ShortField, DesignatedHitter, PinchHitter, PinchRunner,
    ExtraFielder1, ExtraFielder2, ExtraFielder3, ExtraFielder4, ExtraFielder5, ExtraFielder6,
    ExtraFielder7, ExtraFielder8, ExtraFielder9,
    ExtraHitter1, ExtraHitter2, ExtraHitter3, ExtraHitter4, ExtraHitter5, ExtraHitter6,
    ExtraHitter7, ExtraHitter8, ExtraHitter9)

TALLYVANE_NAMED_ENUM(ERROR_TYPE,
    NoError, FieldingError, ThrowingError, Bobble, PassedBallError, PopFoulError, PickOffError,
    PreviousErrorType)

TALLYVANE_NAMED_ENUM(PUT_OUT_ASSIST,
    NoPutOutAssist, PutOut, Assist, PutOutAndAssist, TwoPutOuts, ThreePutOuts)

// Indexed by the value of a POSITION.
inline constexpr std::array<std::string_view, 32> POSITION_TO_ABBREV{
    "B", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "SF", "DH", "PH", "PR",
    "XF1", "XF2", "XF3", "XF4", "XF5", "XF6", "XF7", "XF8", "XF9",
    "XH1", "XH2", "XH3", "XH4", "XH5", "XH6", "XH7", "XH8", "XH9"};
// clang-format on

constexpr std::string_view Abbreviation(POSITION position) {
    return POSITION_TO_ABBREV.at(NumberOf(position));
}

inline constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

enum class Side : std::uint8_t { HOME, VISITOR, BOTH };
enum class ImportKind : std::uint8_t { IMPORT_TEAMS, IMPORT_GAMES };
enum class StatsFormat : std::uint8_t { VELLORAN, MAXPREPS, STATFAME };

// Bases are numbered 1 to 4; a batter who has reached none is at 0.
inline constexpr int kHomePlate = 4;

// The positions with a label on the field are Pitcher to DesignatedHitter.
inline constexpr int kLabelledPositions = NumberOf(POSITION::DesignatedHitter);

// The content area on which every screen is laid out. Stored hit locations are points of it, so the
// place of the field is part of the game file's format.
inline constexpr int kContentWidth = 480;
inline constexpr int kContentHeight = 320;
inline constexpr int kFieldWidth = 310;
inline constexpr int fieldLeft = kContentWidth - kFieldWidth;

inline constexpr std::string_view kGameExtension = ".gam";
inline constexpr std::string_view kTeamExtension = ".tem";

}  // namespace tallyvane
