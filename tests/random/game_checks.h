#pragma once

#include "tests/support/scorer.h"

// What has to work for any game, however it came about. A fault is thrown, or found by a sanitizer.
namespace tallyvane {

// Nothing is asked of the result: what counts is that any state can be drawn.
void DeriveViews(const ScoringState& state);

void RequireReadsBack(const GameRecord& game);

// Fills in what the game is missing, as the viewers do.
void WriteReports(GameRecord& game, const Scorer& scorer, std::initializer_list<Side> sheets);

}  // namespace tallyvane
