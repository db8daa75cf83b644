/*
 * Opens the menu of a tapped position, runner or batter and carries out rows that do more than
 * change the mode. Opening a position's or runner's menu stores its subject in the state, as
 * positionToSwap or runnerAtBatIndex, and the handlers read it back from there, so the opening has
 * to come first. Rows that need a batter go through RequireBatter, which asks for one when he is
 * absent.
 */
#include "scoring/input/menus.h"

#include <fmt/core.h>

#include "core/notation.h"
#include "scoring/book/cursor.h"
#include "scoring/book/fielding.h"
#include "scoring/book/plays.h"
#include "scoring/book/runners.h"
#include "scoring/book/substitutions.h"
#include "scoring/input/roster.h"
#include "scoring/input/saving.h"
#include "scoring/input/tap_targets.h"

namespace tallyvane {
namespace {

using enum GAME_MODE;

// The first test that fails gives the reason, so a swap with an unfilled DH is answered with the
// DH text and not the placeholder text. An empty Result lets the swap go ahead.
Result<> CheckSwap(const GameRecord& game, POSITION first, POSITION second) {
    if (IsOneOf(POSITION::DesignatedHitter, first, second)) {
        return Failure{
            "Sorry, you cannot swap with the DH.  Please use the 'Sub Fielder' function to substitute these "
            "two players."};
    }
    if (!FielderPresent(getCurrentFielder(game, first)) || !FielderPresent(getCurrentFielder(game, second))) {
        return Failure{
            "Sorry, you cannot swap with a position placeholder.  Please use the 'Assign Fielder to "
            "Position' functions to assign fielders to these positions."};
    }
    if (!CanSwapFielders(game, first, second)) {
        return Failure{"Sorry, you cannot swap with a fielder who leaves his position later in this inning."};
    }
    return {};
}

// Without a batter the scorer is asked for him instead; with one, the mode under the batter menu stays.
bool RequireBatter(ScoringState& state) {
    if (getCurrentAtBat(state.currentGame).Batter) return true;
    SetMode(state, SetBatter);
    return false;
}

}  // namespace

void OpenPositionMenu(ScoringState& state, POSITION position) {
    state.positionToSwap = position;
    if (FielderPresent(LabelledFielder(state.currentGame, position)))
        return SetMode(state, SmallListSubFielder);
    SetMode(state, position == POSITION::DesignatedHitter ? SmallListSetDH : SmallListSetFielder);
}

void OpenRunnerMenu(ScoringState& state, int base) {
    const std::optional<int> runner = RunnerOn(state.currentGame, base);
    if (!runner) return;
    state.runnerAtBatIndex = *runner;
    SetMode(state, SmallListUpdateRunner);
}

void onBatterButton(ScoringState& state) {
    if (state.gameMode == SetFielders) return;
    const GameRecord& game = state.currentGame;
    // Until the lineup is closed, an at-bat without a batter has nobody to substitute, so the
    // roster opens to name one.
    if (!LineupIsClosed(game) && !getCurrentAtBat(game).Batter) return ShowRosterList(state, SetBatter);
    SetMode(state, SmallListSubBatter);
}

void onRenameBatter(ScoringState& state) {
    if (RequireBatter(state)) SetMode(state, RenameBatter);
}

void onAddRBI(ScoringState& state) {
    if (RequireBatter(state)) AddLoggedRBI(state.currentGame);
}

void onAssignFielder(ScoringState& state) {
    setFielders(state);
    // Written after setFielders, so the tapped position stands whatever that call leaves here.
    state.roster->positionToFill = state.positionToSwap;
}

void onRemovePosition(ScoringState& state) {
    Nth(state.removedPositions, NumberOf(state.positionToSwap)) = true;
}

void onErrorExtendedAtBat(ScoringState& state) {
    if (!RequireBatter(state)) return;
    // The error is charged before its type is known; the list opened next supplies the type.
    ChargeOtherError(state.currentGame, state.positionToSwap);
    SetMode(state, SmallListOtherErrorType);
}

void onSwapWith(ScoringState& state, POSITION other) {
    GameRecord& game = state.currentGame;
    const POSITION first = state.positionToSwap;
    // Read before SetMode replaces the mode, which alone tells the two kinds of swap apart.
    const bool withBattingOrder = state.gameMode == GetSwapFielderWithBO;
    // Ends the prompt first, so a refused swap or a second tap on the same position also returns
    // to play.
    SetMode(state, PlayBall);
    if (other == first) return;
    if (const Result<> allowed = CheckSwap(game, first, other); !allowed)
        return state.services.alerts.Tell(allowed.Reason());
    // Made after the checks and before the swap, so a refusal leaves no point behind and the point
    // precedes the change.
    CreateRestorationPoint(state, fmt::format("SwapFielders, {} and {} {}", Abbreviation(first),
                                              Abbreviation(other), HalfInningName(game)));
    SwapFielders(game, first, other, withBattingOrder);
}

}  // namespace tallyvane
