#pragma once

#include <optional>

#include "scoring/input/scoring_state.h"

// The steps of entering a play: its kind, its fielders, where the ball went, where each runner went.
// Each step writes its part into the book and enters the mode of the next one.
namespace tallyvane {

// The at-bat that the fielders being asked for belong to: the runner's, or the one on show.
int AtBatOfPlay(const ScoringState& state);

void onOutButton(ScoringState& state);
void onReachedBase(ScoringState& state, BATTER_ON_BASE kind, int base);
void onBatterOut(ScoringState& state, PLAYER_OUT kind);
void onMultiOutRunnerChosen(ScoringState& state, int row);

// For the runner at runnerAtBatIndex.
void onRunnerOut(ScoringState& state, PLAYER_OUT kind);
void onRunnerAdvance(ScoringState& state, RUNNER_ADVANCE kind);

// A touch while a fielder is asked for, with the one whom it names.
void onFielderTapped(ScoringState& state, std::optional<POSITION> position);
void onOutFieldersDone(ScoringState& state);
void onBatterErrorType(ScoringState& state, ERROR_TYPE kind);
void onRunnerErrorType(ScoringState& state, ERROR_TYPE kind);

// Asks where the first runner on base among the at-bats from start to stop went; PlayBall when there is none.
void UpdateRunners(ScoringState& state, int start, int stop, GAME_MODE prompt);

// The same for all runners ahead of the batter.
void AskAboutRunners(ScoringState& state);

// The answer, which goes on to the next runner.
void onRunnerSentTo(ScoringState& state, int base);

}  // namespace tallyvane
