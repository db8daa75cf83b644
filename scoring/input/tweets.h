#pragma once

#include "scoring/input/scoring_state.h"

namespace tallyvane {

// Turns tweets on; when they are on, it opens their menu.
void onTweetSwitch(ScoringState& state);
void onTurnTweetsOff(ScoringState& state);

// Posts the score with a picture of the screen, provided that the half's last at-bat is on show.
void TweetCurrentScreen(ScoringState& state);

}  // namespace tallyvane
