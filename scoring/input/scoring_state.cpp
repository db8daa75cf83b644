#include "scoring/input/scoring_state.h"

#include "core/line_score.h"

namespace tallyvane {

void SetMode(ScoringState& state, GAME_MODE mode) {
    state.gameMode = mode;
    state.roster.reset();
}

void HideSmallList(ScoringState& state) {
    if (IsDismissibleList(state.gameMode)) SetMode(state, GAME_MODE::PlayBall);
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
