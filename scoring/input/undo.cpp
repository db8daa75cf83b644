#include "scoring/input/undo.h"

#include <fmt/core.h>

#include "core/notation.h"
#include "scoring/book/action_log.h"
#include "scoring/book/cursor.h"
#include "scoring/book/fielding.h"
#include "scoring/book/innings.h"
#include "scoring/book/invariants.h"
#include "scoring/book/lineup.h"
#include "scoring/input/play_entry.h"
#include "scoring/input/roster.h"
#include "scoring/input/saving.h"

namespace tallyvane {
namespace {

using enum GAME_MODE;

constexpr std::time_t kHoldForUndoMenu = 1;

void OfferUndoEndOfLineup(ScoringState& state) {
    AskScorer(state, "Undo End of Lineup for this side ?", [&state] {
        UndoEndOfLineup(state.currentGame);
        state.batterLabelIsTight = true;
        // The fielders are asked for first; their roster's Done asks for the batter.
        if (StandingMode(state) == SetFielders) return;
        AskForBatterIfMissing(state);
    });
}

// Whether the scorer is being asked for the rest of an event of the at-bat on show.
bool IsAskingAboutAtBatOnShow(const ScoringState& state) {
    const bool aboutRunner = IsRunnerPrompt(state.gameMode) ||
                             IsOneOf(state.gameMode, GetRunnerErrorFielder, GetRunnerErrorAssistFielder);
    return IsDismissibleList(state.gameMode) ||
           (aboutRunner && state.runnerAtBatIndex == state.currentGame.DisplayAtBatIndex);
}

}  // namespace

void onUndo(ScoringState& state) {
    const GAME_MODE mode = state.gameMode;
    if (SecondsHeld(state) >= kHoldForUndoMenu) return SetMode(state, SmallListShowUndoOptions);
    if (IsSwapPrompt(mode)) return SetMode(state, PlayBall);
    if (IsOutFieldersPrompt(mode) || mode == GetAssistFielder) {
        return RemoveLastOutFielder(getAtBat(state.currentGame, AtBatOfPlay(state)));
    }
    UndoLastEvent(state);
}

void UndoLastEvent(ScoringState& state) {
    // A runner's play that is being entered in the at-bat after the end follows it too.
    if (CanUndoEndOfLineup(state.currentGame) && !PlayIsOpen(state)) return OfferUndoEndOfLineup(state);
    const std::optional<ACTIONS> undone = undoAction(state.currentGame, state.currentGame.DisplayAtBatIndex);
    // The prompt for the fielders or the batter asks about no play, and stands.
    if (!undone || IsSettingUp(state.gameMode)) return;
    if (IsOneOf(*undone, ACTIONS::anOnBase, ACTIONS::anOut) || IsAskingAboutAtBatOnShow(state))
        SetMode(state, PlayBall);
}

void onCreateRestorationPoint(ScoringState& state) {
    const GameRecord& game = state.currentGame;
    CreateRestorationPoint(
        state, fmt::format("{} Inning, {} AtBat", HalfInningName(game), Ordinal(game.DisplayAtBatIndex)));
}

void onRestorePointChosen(ScoringState& state, int row) {
    if (FindNth(state.restorePoints.List(), row) == nullptr) return;
    std::optional<GameRecord> game = state.restorePoints.Restore(row, state.services.rules);
    if (!game) {
        EndInterlude(state);
        return state.services.alerts.Tell(kDamagedGameFile);
    }
    state.currentGame = std::move(*game);
    ResumeGame(state.currentGame);
    state.batterLabelIsTight = false;
    AskForFieldersIfNoPitcher(state);
}

}  // namespace tallyvane
