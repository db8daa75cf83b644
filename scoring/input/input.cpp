/*
 * Sends each input to the Act overload for its type, which checks whether the present mode and
 * panels let it act and then calls the handler. Handle wraps them all: after the action it drops
 * beforePlay, the copy of the game from before a play, unless a play is still open, and it redraws
 * even when the input was ignored.
 */
#include "scoring/input/input.h"

#include "scoring/book/cursor.h"
#include "scoring/book/plays.h"
#include "scoring/input/menus.h"
#include "scoring/input/name_panel.h"
#include "scoring/input/navigation.h"
#include "scoring/input/pick_lists.h"
#include "scoring/input/play_entry.h"
#include "scoring/input/roster.h"
#include "scoring/input/screen_touch.h"
#include "scoring/input/tweets.h"
#include "scoring/input/undo.h"

namespace tallyvane {
namespace {

// Rests on the order of the enumerators: a new control around the field must stand no later than
// DeleteLastHalf, and one from elsewhere after it.
constexpr bool StandsAroundField(Control control) { return control <= Control::DeleteLastHalf; }

bool RosterTakesChoices(const ScoringState& state) {
    // When something else has changed the mode, it no longer equals the roster's purpose, and the
    // rows do nothing.
    return state.roster && state.roster->purpose == state.gameMode;
}

void CancelPanel(ScoringState& state) {
    if (IsNamePanel(state.gameMode)) return EndInterlude(state);
    CloseAddPlayerPanel(state);
}

// A list that lies over another mode goes when anything outside it is touched, as after a tap beside it.
void CloseInterludeList(ScoringState& state) {
    // Name panels pass only the first test and the pick lists of a play only the second, so both
    // stay open.
    if (IsInterlude(state.gameMode) && IsDismissibleList(state.gameMode)) EndInterlude(state);
}

void Act(ScoringState& state, Control control) {
    if (!IsOnShow(state, control)) return;
    if (StandsAroundField(control)) {
        // The list is closed before the switch, so the handler sees the mode beneath: Undo pressed
        // over its own menu runs in the mode that the menu covered.
        if (!FieldControlsAct(state)) return;
        CloseInterludeList(state);
    }
    switch (control) {
        case Control::Next: return onNext(state);
        case Control::Prev: return onPrev(state);
        case Control::Undo: return onUndo(state);
        case Control::Foul: return RecordFoul(state.currentGame, state.services.rules);
        case Control::Out: return onOutButton(state);
        case Control::BatterButton: return onBatterButton(state);
        case Control::TweetSwitch: return onTweetSwitch(state);
        case Control::DeleteLastHalf: return onDeleteLastHalf(state);
        case Control::PromptDone: return onOutFieldersDone(state);
        case Control::PromptOut: return SetMode(state, GAME_MODE::SmallListRunnerOut);
        case Control::PreviousPosition: return StepPositionToFill(state, -1);
        case Control::NextPosition: return StepPositionToFill(state, 1);
        case Control::AutoFill: return onAutoFill(state);
        case Control::FieldersDone: return AskForBatterIfMissing(state);
        case Control::EndOfLineup: return onEndOfLineup(state);
        case Control::DHSwitch: return onDHSwitch(state);
        case Control::Hint: state.roster->hintShown = false; return;
        case Control::CancelPanel: return CancelPanel(state);
    }
}

void Act(ScoringState& state, const ScreenTouch& touch) { onScreenTap(state, touch); }

void Act(ScoringState& state, const LineScoreTouch& touch) {
    // The highlight goes even when the touch is then ignored. Only a finished touch closes the
    // list, so one that scrolling cancels leaves it open.
    state.highlight.reset();
    if (!FieldControlsAct(state)) return;
    if (touch.phase == TouchPhase::Ended) CloseInterludeList(state);
    statViewListener(state, touch);
}

void Act(ScoringState& state, HoldBegins /*hold*/) { state.pressStartTime = state.services.clock.Now(); }

// A copy already held is kept, so a play made of several choices keeps the game as it was before
// the first.
void Act(ScoringState& state, ListRow choice) {
    // A play begins with a choice in a pick list.
    if (!state.beforePlay && IsPickList(state.gameMode)) state.beforePlay = state.currentGame;
    // These two modes lie outside the bounds of the pick lists, so they cause no copy above and
    // have handlers of their own.
    if (state.gameMode == GAME_MODE::ShowRestorePoints) return onRestorePointChosen(state, choice.row);
    if (state.gameMode == GAME_MODE::SelectMultiOutRunner) return onMultiOutRunnerChosen(state, choice.row);
    onRowTouchSmallList(state, choice.row);
}

void Act(ScoringState& state, RosterRow choice) {
    if (RosterTakesChoices(state)) onRowTouchRoster(state, choice.row);
}

void Act(ScoringState& state, DeleteRosterRow choice) {
    if (RosterTakesChoices(state)) onDeleteFromRoster(state, choice.row);
}

void Act(ScoringState& state, const NewPlayer& added) {
    if (state.gameMode == GAME_MODE::AddNewPlayerToRoster) AddNewPlayerToRoster(state, added.player);
}

void Act(ScoringState& state, const ConfirmName& typed) {
    if (IsNamePanel(state.gameMode)) onConfirmName(state, typed.name, typed.number);
}

}  // namespace

void Handle(ScoringState& state, const Input& input) {
    std::visit([&](const auto& what) { Act(state, what); }, input);
    // The copy is taken at a choice in any pick list, also in one that starts no play; this drops
    // it as soon as no play is open.
    if (!PlayIsOpen(state)) state.beforePlay.reset();
    Redraw(state);
}

bool FieldControlsAct(const ScoringState& state) {
    return !state.roster && !IsNamePanel(state.gameMode) && state.gameMode != GAME_MODE::SelectMultiOutRunner;
}

bool IsOnShow(const ScoringState& state, Control control) {
    const GAME_MODE mode = state.gameMode;
    // The roster is tested first, and the Hint case relies on that when it reads hintShown.
    const bool batterToolbar = state.roster && mode == GAME_MODE::SetBatter;
    switch (control) {
        case Control::PromptDone: return IsOutFieldersPrompt(mode);
        case Control::PromptOut: return IsRunnerPrompt(mode);
        case Control::PreviousPosition:
        case Control::NextPosition:
        case Control::AutoFill:
        case Control::FieldersDone: return state.roster && mode == GAME_MODE::SetFielders;
        case Control::EndOfLineup: return batterToolbar && !LineupIsClosed(state.currentGame);
        case Control::DHSwitch: return batterToolbar && !LineupHasDesignatedHitter(state.currentGame);
        case Control::Hint: return batterToolbar && state.roster->hintShown;
        case Control::CancelPanel: return IsNamePanel(mode) || mode == GAME_MODE::AddNewPlayerToRoster;
        default: return true;
    }
}

}  // namespace tallyvane
