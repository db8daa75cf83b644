#include "scoring/input/scoring_state.h"

#include "core/line_score.h"
#include "scoring/book/runners.h"

namespace tallyvane {

void SetMode(ScoringState& state, GAME_MODE mode) {
    if (!IsInterlude(mode)) {
        state.interrupted = GAME_MODE::PlayBall;
    } else if (!IsInterlude(state.gameMode)) {
        // A list that is open is replaced.
        state.interrupted = IsDismissibleList(state.gameMode) ? GAME_MODE::PlayBall : state.gameMode;
    }
    state.gameMode = mode;
    state.roster.reset();
}

void EndInterlude(ScoringState& state) { SetMode(state, state.interrupted); }

GAME_MODE StandingMode(const ScoringState& state) {
    // The add-player panel lies over the roster that it adds to.
    const bool addsPlayer = state.gameMode == GAME_MODE::AddNewPlayerToRoster && state.roster;
    const GAME_MODE mode = addsPlayer ? state.roster->purpose : state.gameMode;
    return IsInterlude(mode) ? state.interrupted : mode;
}

bool PlayIsOpen(const ScoringState& state) {
    if (!state.beforePlay) return false;
    const GAME_MODE mode = StandingMode(state);
    // Where the ball went is no part of the score, but the runners who are asked about after it are.
    if (mode == GAME_MODE::GetHitTo) return !RunnersAhead(state.currentGame).empty();
    return IsAskingAboutPlay(mode) || IsPickList(mode);
}

void HideSmallList(ScoringState& state) {
    if (IsDismissibleList(state.gameMode)) EndInterlude(state);
}

void Redraw(ScoringState& state) {
    ComputeRHELOB(state.currentGame, state.services.rules);
    if (state.services.onChanged) state.services.onChanged();
}

void AskScorer(ScoringState& state, std::string question, std::function<void()> onYes,
               std::function<void()> onNo) {
    const auto thenRedraw = [&state](std::function<void()> answer) {
        return [&state, action = std::move(answer)] {
            if (action) action();
            Redraw(state);
        };
    };
    state.services.alerts.Ask(std::move(question), thenRedraw(std::move(onYes)), thenRedraw(std::move(onNo)));
}

}  // namespace tallyvane
