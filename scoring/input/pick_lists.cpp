/*
 * Gives each pick-list mode its row texts and the step that a touched row runs. The tables are
 * constants built from enum members or menu rows, with texts and steps drawn from one sequence so
 * that they cannot drift apart. A touch looks up the list of the current mode, hides it and runs
 * the step, which works on what the state already holds, such as runnerAtBatIndex. A new list has
 * to be placed in one of the tables that PickListOf searches, or its mode shows no rows.
 */
#include "scoring/input/pick_lists.h"

#include "scoring/book/cursor.h"
#include "scoring/book/fielding.h"
#include "scoring/book/runners.h"
#include "scoring/input/menus.h"
#include "scoring/input/play_entry.h"
#include "scoring/input/roster.h"
#include "scoring/input/tweets.h"
#include "scoring/input/undo.h"

// A pick list is either a choice among members of an enum, shown by their names, or a menu.
namespace tallyvane {
namespace {

using enum GAME_MODE;

// The rows are a view and own nothing, so they must point at constants that outlive the list. A
// value-initialized PickList, with no rows and a null choose, stands for a mode without a list.
struct PickList {
    GAME_MODE mode;
    std::span<const std::string_view> rows;
    void (*choose)(ScoringState&, int row);
};

// Members

template <auto... members>
constexpr std::array kRowsOf{NameOf(members)...};

// One member pack makes both the texts and the values, so row n is the nth member and reordering
// the pack reorders both. Row 2 of SmallListDouble, for example, shows the name of
// GroundRuleDouble and calls onReachedBase with that kind and base 2.
template <auto apply, auto... members>
constexpr PickList Members(GAME_MODE mode) {
    // The members reach the lambda through the template and not by capture, because only a lambda
    // without captures converts to the plain pointer in choose.
    return {mode, kRowsOf<members...>, [](ScoringState& state, int row) {
                constexpr std::array kMembers{members...};
                apply(state, Nth(kMembers, row));
            }};
}

// The base is a template argument because a list hands its step just the state and the chosen
// member.
template <int base>
void Reach(ScoringState& state, BATTER_ON_BASE kind) {
    onReachedBase(state, kind, base);
}

void onOtherErrorType(ScoringState& state, ERROR_TYPE kind) {
    SetOtherErrorType(getCurrentAtBat(state.currentGame), kind);
}

constexpr auto WaysOnBase() {
    using enum BATTER_ON_BASE;
    // The four lists differ in the base they pass on, so the list a kind stands in decides where
    // the batter is placed.
    return std::array{
        Members<Reach<1>, Single, FieldersChoice, BaseOnBalls, IntentionalWalk, Bunt, HitByPitch, Error,
                AssistWithError, SacrificeWithError, SacrificeFieldersChoice, SacHitError, SacFlyError,
                AwardedBase, Interference, DroppedThirdStrikeWildPitch, DroppedThirdStrikePassedBall>(
            SmallListSingle),
        Members<Reach<2>, Double, GroundRuleDouble, TieBreakerRule>(SmallListDouble),
        Members<Reach<3>, Triple>(SmallListTriple),
        Members<Reach<4>, HomeRun, InsideParkHomeRun>(SmallListHR),
    };
}

constexpr auto WaysOut() {
    using enum PLAYER_OUT;
    // NonForceGDP stands in both lists. The open list decides which handler gets it, and with that
    // whether the batter or the runner is put out.
    return std::array{
        Members<onBatterOut, StrikeOut, StrikeOutLooking, GroundOut, LineDrive, FlyOut, FoulFlyOut,
                InfieldFly, PopOut, DoublePlay, GroundedIntoDoublePlay, NonForceGDP, SacFlyDoublePlay,
                TriplePlay, SacrificeFly, SacrificeBunt, InterferenceOut, DroppedThird, BuntFoul,
                IllegallyBattedBall, BattedOutOfTurn, TouchedByOwnBattedBall, ThrownBat, BuntOut, Sacrifice>(
            SmallListBatterOut),
        Members<onRunnerOut, ForcedOut, TaggedOut, CaughtStealing, LeftBaseEarly, DidNotTagUp, PickedOff,
                LeftBasePath, MissedBase, HitByFairBall, CalledOut, CircleViolation, LeadingOffViolation,
                HeadFirstSlide, OverRanBase, NonForceGDP, CaughtStealingDoublePlay, BaseLineViolation>(
            SmallListRunnerOut),
    };
}

constexpr auto WaysToAdvance() {
    using enum RUNNER_ADVANCE;
    return std::array{
        Members<onRunnerAdvance, StolenBase, BattedForward, RunnerAwardedBase, WildPitch, PassedBall,
                BalkRunner, ErrorRunner, PreviousError, PreviousWildPitch, PreviousPassedBall, PreviousBalk,
                WalkedForward, AdditionalBase, FieldersChoiceAdvance, AssistWithErrorRunner,
                CaughtStealingWithError, DefensiveIndifference, AdvanceOnThrow, DoubleSteal, TripleSteal,
                AdvanceOnInterference>(SmallListRunnerAdvance),
    };
}

constexpr auto KindsOfError() {
    using enum ERROR_TYPE;
    // The first three types recur in each list, but the handlers lead on differently: the batter's
    // to where the ball went, the runner's to the remaining runners, while the last one just
    // stores the type.
    return std::array{
        Members<onBatterErrorType, FieldingError, ThrowingError, Bobble>(SmallListTypeOfOnBaseError),
        Members<onRunnerErrorType, FieldingError, ThrowingError, Bobble>(SmallListTypeOfRunnerError),
        Members<onOtherErrorType, FieldingError, ThrowingError, Bobble, PassedBallError, PopFoulError,
                PickOffError, PreviousErrorType>(SmallListOtherErrorType),
    };
}

// Menus

struct MenuRow {
    std::string_view text;
    void (*choose)(ScoringState&);
};

// Copies the texts into an array of their own, since a PickList needs them side by side and in the
// menu each is followed by a pointer. The menu is a reference argument, so it must have static
// storage.
template <const auto& menu>
constexpr auto kTextsOf = [] {
    std::array<std::string_view, menu.size()> texts;
    std::ranges::transform(menu, texts.begin(), &MenuRow::text);
    return texts;
}();

template <const auto& menu>
constexpr PickList Menu(GAME_MODE mode) {
    return {mode, kTextsOf<menu>, [](ScoringState& state, int row) { Nth(menu, row).choose(state); }};
}

// Calls a step with fixed arguments.
template <auto step, auto... arguments>
void With(ScoringState& state) {
    // Each set of arguments makes a separate function whose address fits MenuRow::choose:
    // With<SetMode, RenameFielder> runs SetMode(state, RenameFielder).
    step(state, arguments...);
}

void onPassedBall(ScoringState& state) { AdvanceOnPassedBall(state.currentGame, state.runnerAtBatIndex); }

void onPickoffAttempt(ScoringState& state, ACTIONS throwToFirst) {
    RecordPickoffAttempt(state.currentGame, state.runnerAtBatIndex, throwToFirst);
}

// The two swap rows only enter a mode; the swap itself waits for the other position and is done by
// onSwapWith, which reads that mode to decide about the batting order.
constexpr std::array kFielderMenu{
    MenuRow{"Swap Fielder", With<SetMode, GetSwapFielder>},
    MenuRow{"Swap Fielder and Batting Order", With<SetMode, GetSwapFielderWithBO>},
    MenuRow{"Sub Fielder", With<ShowRosterList, GetSubFielder>},
    MenuRow{"Rename Player", With<SetMode, RenameFielder>},
    MenuRow{"Error Extended Life of AtBat", onErrorExtendedAtBat},
};

// The rows that record a play act on the runner at runnerAtBatIndex. The two Other rows open a
// second list and leave that index as it is, so the choice made there still concerns the same
// runner.
constexpr std::array kRunnerMenu{
    MenuRow{"StolenBase", With<onRunnerAdvance, RUNNER_ADVANCE::StolenBase>},
    MenuRow{"PassedBall", onPassedBall},
    MenuRow{"WildPitch", With<onRunnerAdvance, RUNNER_ADVANCE::WildPitch>},
    MenuRow{"Other Advance", With<SetMode, SmallListRunnerAdvance>},
    MenuRow{"CaughtStealing", With<onRunnerOut, PLAYER_OUT::CaughtStealing>},
    MenuRow{"PickedOff", With<onRunnerOut, PLAYER_OUT::PickedOff>},
    MenuRow{"Other Out", With<SetMode, SmallListRunnerOut>},
    MenuRow{"Pinch Runner", With<ShowRosterList, GetPinchRunner>},
    MenuRow{"Courtesy Runner", With<ShowRosterList, GetCourtesyRunner>},
    MenuRow{"Pick Off Att Pitcher", With<onPickoffAttempt, ACTIONS::aPickoffThrowFirst>},
    MenuRow{"Pick Off Att Catcher", With<onPickoffAttempt, ACTIONS::aCatcherPickoffAttemptFirst>},
};

constexpr std::array kBatterMenu{
    MenuRow{"Substitute Batter", With<ShowRosterList, GetSubBatter>},
    MenuRow{"Pinch Hitter", With<ShowRosterList, GetPinchHitter>},
    MenuRow{"Rename Player", onRenameBatter},
    MenuRow{"Add RBI to this AtBat", onAddRBI},
};

constexpr std::array kEmptyPositionMenu{
    MenuRow{"Assign Fielder to Position", onAssignFielder},
    MenuRow{"Remove Position", onRemovePosition},
};

// Differs from the menu above in its first row: the DH is filled from the roster as a batter, not
// through onAssignFielder.
constexpr std::array kEmptyDHMenu{
    MenuRow{"Assign Batter to DH Position", With<ShowRosterList, SetDHBatter>},
    MenuRow{"Remove Position", onRemovePosition},
};

constexpr std::array kUndoMenu{
    MenuRow{"Undo Last Event for this AtBat", UndoLastEvent},
    MenuRow{"Restore Game to Before ...", With<SetMode, ShowRestorePoints>},
    MenuRow{"Create Restoration Point", onCreateRestorationPoint},
};

constexpr std::array kTweetMenu{
    MenuRow{"Tweet Current Screen Now", TweetCurrentScreen},
    MenuRow{"Turn Tweets Off", onTurnTweetsOff},
};

// Menus of different lengths fit in one array because a PickList sees its rows as a span.
constexpr std::array kMenus{
    Menu<kFielderMenu>(SmallListSubFielder), Menu<kRunnerMenu>(SmallListUpdateRunner),
    Menu<kBatterMenu>(SmallListSubBatter),   Menu<kEmptyPositionMenu>(SmallListSetFielder),
    Menu<kEmptyDHMenu>(SmallListSetDH),      Menu<kUndoMenu>(SmallListShowUndoOptions),
    Menu<kTweetMenu>(SmallListTweetOptions),
};

PickList PickListOf(GAME_MODE mode) {
    PickList found{};
    // Generic because the tables are arrays of different sizes. The match is copied out, since the
    // tables returned by functions are temporaries; its rows stay valid because they view static
    // constants.
    const auto search = [&](const auto& lists) {
        const auto list = std::ranges::find(lists, mode, &PickList::mode);
        if (list != lists.end()) found = *list;
    };
    search(WaysOnBase());
    search(WaysOut());
    search(WaysToAdvance());
    search(KindsOfError());
    search(kMenus);
    return found;
}

}  // namespace

std::span<const std::string_view> SmallListStrings(GAME_MODE mode) { return PickListOf(mode).rows; }

void onRowTouchSmallList(ScoringState& state, int row) {
    const PickList list = PickListOf(state.gameMode);
    // Rows count from 1, so 0 or a row below the last one is ignored and the list stays open.
    if (list.choose == nullptr || row < 1 || row > Count(list.rows)) return;
    // Hidden before the step runs, so that a step that opens another list or prompt has the last
    // word on the mode. The list was looked up beforehand for the same reason.
    HideSmallList(state);
    list.choose(state, row);
}

}  // namespace tallyvane
