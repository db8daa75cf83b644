#pragma once

#include "tests/support/scorer.h"

namespace tallyvane {

inline constexpr int kLongGame = 18;  // innings

// Scores so many innings, pitch by pitch, with hits, steals, errors, double plays, relievers, a pinch hitter
// and a pinch runner. Every question is answered with "Yes". The last inning has the plays of the first, so
// that the two can be compared.
void ScoreInnings(Scorer& scorer, int innings);

}  // namespace tallyvane
