#pragma once

#include <optional>
#include <vector>

#include "core/baseball.h"
#include "core/game_record.h"

// What happens on the bases. A runner is named by the index of his own at-bat in the half on show.
namespace tallyvane {

// For a moment of a play, or after an undo, two runners can share a base. Runners cannot pass each other, so
// the one who came to bat first is the lead runner: his name is on the base, and the forces and the plays
// concern him. The other waits behind him until the base is free.

// The runner who stands on the base as the whole half is now; the batter on show may be he.
std::optional<int> RunnerOn(const GameRecord& game, int base);

// The runners on base who came to bat before the at-bat on show, in batting order: the lead runner first.
std::vector<int> RunnersAhead(const GameRecord& game);

// The first of those who stands below the given base.
std::optional<int> RunnersOnBase(const GameRecord& game, int below = kHomePlate);

// Moves the runners whom the result of the at-bat on show moves without a question.
void AutoAdvanceRunners(GameRecord& game);

// How runners advance on the batter's result.
RUNNER_ADVANCE AdvanceOnResult(const AtBatRecord& atBat);

// Where a runner ended up on the play of the at-bat on show, which gets the run batted in if he scored.
// His own base holds him, and a lower one puts him back.
void SendRunner(GameRecord& game, int runner, int base, RUNNER_ADVANCE kind);

// One base between plays. Nobody has batted him in.
void AdvanceRunner(GameRecord& game, int runner, RUNNER_ADVANCE kind);

// The same, and charged to the catcher.
void AdvanceOnPassedBall(GameRecord& game, int runner);

// throwToFirst is the pitcher's or the catcher's action for first base.
void RecordPickoffAttempt(GameRecord& game, int runner, ACTIONS throwToFirst);

// The judgement on the run alone, decided once when it scores; the scorer may overrule it. Whether the run
// counts as earned is CountsAsEarned's to say.
void SetEarnedRun(AtBatRecord& atBat);
void ScoreRun(AtBatRecord& atBat);

}  // namespace tallyvane
