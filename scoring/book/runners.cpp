/*
 * Moves the runners of the half on show and scores those who reach home. AutoAdvanceRunners works
 * out whom the batter's result moves and hands each to SendRunner, while AdvanceRunner takes one
 * runner a single base between plays. Both go through RunOneLeg, which notes the kind of advance,
 * raises HighestSafeBase, logs the action and scores the run. Those marks go into the runner's own
 * at-bat, but runs batted in go to the at-bat on show.
 */
#include "scoring/book/runners.h"

#include "scoring/book/action_log.h"
#include "scoring/book/cursor.h"
#include "scoring/book/fielding.h"

namespace tallyvane {
namespace {

// The legs run from first to second, second to third and third to home; the batter's own way to
// first is not one.
constexpr int kLegs = kHomePlate - 1;

void RunOneLeg(const GameRecord& game, AtBatRecord& runner, RUNNER_ADVANCE kind) {
    // A leg is filed under the base he leaves, so this must precede the increment: from second to
    // third fills place 2.
    GrowToNth(runner.BasePathsAdvance, runner.HighestSafeBase) = kind;
    ++runner.HighestSafeBase;
    saveAction(game, runner, ACTIONS::anAdvance);
    if (runner.HighestSafeBase == kHomePlate) ScoreRun(runner);
}

// Of the half's at-bats up to the given one, the first whose runner is on the base: runners cannot pass each
// other, so he is the lead runner there.
std::optional<int> LeadRunnerOn(const GameRecord& game, int base, int upTo) {
    for (int index = 1; index <= upTo; ++index) {
        const AtBatRecord& atBat = getAtBat(game, index);
        if (IsRunnerOnBase(atBat) && atBat.HighestSafeBase == base) return index;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> RunnerOn(const GameRecord& game, int base) {
    return LeadRunnerOn(game, base, Count(getCurrentHalfInning(game).AtBats));
}

std::vector<int> RunnersAhead(const GameRecord& game) {
    std::vector<int> runners;
    for (int index = 1; index < game.DisplayAtBatIndex; ++index) {
        if (IsRunnerOnBase(getAtBat(game, index))) runners.push_back(index);
    }
    return runners;
}

std::optional<int> RunnersOnBase(const GameRecord& game, int below) {
    for (const int runner : RunnersAhead(game)) {
        if (getAtBat(game, runner).HighestSafeBase < below) return runner;
    }
    return std::nullopt;
}

void AutoAdvanceRunners(GameRecord& game) {
    const AtBatRecord& atBat = getCurrentAtBat(game);
    const bool homeRun = atBat.OnBaseType == BATTER_ON_BASE::HomeRun;
    if (!homeRun && !IsWalk(atBat.OnBaseType) && atBat.OnBaseType != BATTER_ON_BASE::HitByPitch) return;

    const RUNNER_ADVANCE kind = AdvanceOnResult(atBat);
    if (homeRun) {
        const std::vector<int> runners = RunnersAhead(game);
        for (auto runner = runners.rbegin(); runner != runners.rend(); ++runner)
            SendRunner(game, *runner, kHomePlate, kind);
        return;
    }
    // The batter forces the lead runner on first, who forces the one on second, and so on; a runner waiting
    // behind another on a base is forced by nobody.
    std::vector<int> forced;
    // The chain ends at the first empty base: with runners on first and third, only the one on
    // first is forced.
    for (int base = 1; base < kHomePlate; ++base) {
        // The search stops short of the at-bat on show, whose batter is already marked as on base
        // and would otherwise be found on first as forced by himself.
        const std::optional<int> runner = LeadRunnerOn(game, base, game.DisplayAtBatIndex - 1);
        if (!runner) break;
        forced.push_back(*runner);
    }
    // Nobody moves until all are found. Otherwise a lone runner from first would be found again on
    // second and sent on.
    for (int base = 1; base <= Count(forced); ++base) SendRunner(game, Nth(forced, base), base + 1, kind);
}

RUNNER_ADVANCE AdvanceOnResult(const AtBatRecord& atBat) {
    using enum RUNNER_ADVANCE;
    const BATTER_ON_BASE kind = atBat.OnBaseType;
    if (ReachedOnError(kind)) return PreviousError;
    if (kind == BATTER_ON_BASE::DroppedThirdStrikeWildPitch) return PreviousWildPitch;
    if (kind == BATTER_ON_BASE::DroppedThirdStrikePassedBall) return PreviousPassedBall;
    return IsWalk(kind) ? WalkedForward : BattedForward;
}

// Each base gained is a leg of its own in the log, so first to third logs two. Being put back runs
// no leg and only lowers HighestSafeBase.
void SendRunner(GameRecord& game, int runner, int base, RUNNER_ADVANCE kind) {
    AtBatRecord& atBat = getAtBat(game, runner);
    while (atBat.HighestSafeBase < base) RunOneLeg(game, atBat, kind);
    atBat.HighestSafeBase = base;
    AtBatRecord& onShow = getCurrentAtBat(game);
    // A run that comes in on a ground ball double play earns the batter no run batted in.
    if (base == kHomePlate && !IsGroundBallDoublePlay(onShow)) ++onShow.RBIs;
}

void AdvanceRunner(GameRecord& game, int runner, RUNNER_ADVANCE kind) {
    AtBatRecord& atBat = getAtBat(game, runner);
    GrowToNth(atBat.BasePathsAdvance, kLegs);
    // Legs not yet run become None and those already noted stay. A runner on first who moves up on
    // a passed ball ends with PassedBall, None, None.
    for (auto& leg : atBat.BasePathsAdvance) leg = leg.value_or(RUNNER_ADVANCE::None);
    RunOneLeg(game, atBat, kind);
}

void AdvanceOnPassedBall(GameRecord& game, int runner) {
    AdvanceRunner(game, runner, RUNNER_ADVANCE::PassedBall);
    AtBatRecord& atBat = getAtBat(game, runner);
    GrowToNth(atBat.BasePathErrors, kLegs);
    ChargeError(game, runner, POSITION::Catcher);
    while (Count(atBat.ErrorType) < kLegs) atBat.ErrorType.emplace_back(ERROR_TYPE::NoError);
    // He has already moved, so this is the place of the base he reached: 2 when he came from
    // first. Coming home it is 4, one more than the list was filled to.
    GrowToNth(atBat.ErrorType, atBat.HighestSafeBase) = ERROR_TYPE::PassedBallError;
}

void RecordPickoffAttempt(GameRecord& game, int runner, ACTIONS throwToFirst) {
    AtBatRecord& atBat = getAtBat(game, runner);
    // Relies on the throws to first, second and third being consecutive in ACTIONS: a runner on
    // second gives throwToFirst plus 1.
    saveAction(game, atBat, static_cast<ACTIONS>(NumberOf(throwToFirst) + atBat.HighestSafeBase - 1));
}

void SetEarnedRun(AtBatRecord& atBat) { atBat.EarnedRun = OwesNothingToMisplay(atBat); }

// Leaves RBIs alone: SendRunner credits them for runners, and ReachBase for the batter's own run.
void ScoreRun(AtBatRecord& atBat) {
    atBat.Score = true;
    SetEarnedRun(atBat);
}

}  // namespace tallyvane
