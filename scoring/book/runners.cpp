#include "scoring/book/runners.h"

#include "scoring/book/action_log.h"
#include "scoring/book/cursor.h"
#include "scoring/book/fielding.h"

namespace tallyvane {
namespace {

constexpr int kLegs = kHomePlate - 1;

bool ReachedOnError(BATTER_ON_BASE kind) {
    using enum BATTER_ON_BASE;
    return IsOneOf(kind, Error, AssistWithError, SacrificeWithError, SacHitError, SacFlyError,
                   DroppedThirdStrikeError);
}

bool MakesRunUnearned(std::optional<RUNNER_ADVANCE> kind) {
    using enum RUNNER_ADVANCE;
    return kind && (IsAdvanceOnError(*kind) || IsOneOf(*kind, PassedBall, PreviousError, PreviousPassedBall));
}

void RunOneLeg(const GameRecord& game, AtBatRecord& runner, RUNNER_ADVANCE kind) {
    GrowToNth(runner.BasePathsAdvance, runner.HighestSafeBase) = kind;
    ++runner.HighestSafeBase;
    saveAction(game, runner, ACTIONS::anAdvance);
    if (runner.HighestSafeBase == kHomePlate) ScoreRun(runner);
}

// Of the half's at-bats up to the given one, the last whose runner is on the base.
std::optional<int> LastRunnerOn(const GameRecord& game, int base, int upTo) {
    for (int index = upTo; index >= 1; --index) {
        const AtBatRecord& atBat = getAtBat(game, index);
        if (IsRunnerOnBase(atBat) && atBat.HighestSafeBase == base) return index;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> RunnerOn(const GameRecord& game, int base) {
    return LastRunnerOn(game, base, Count(getCurrentHalfInning(game).AtBats));
}

std::vector<int> RunnersAhead(const GameRecord& game) {
    const int ahead = game.DisplayAtBatIndex - 1;
    std::vector<int> runners;
    for (int index = 1; index <= ahead; ++index) {
        if (LastRunnerOn(game, getAtBat(game, index).HighestSafeBase, ahead) == index)
            runners.push_back(index);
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

    const std::vector<int> runners = RunnersAhead(game);
    int forcedBase = 1;
    for (auto runner = runners.rbegin(); runner != runners.rend(); ++runner) {
        if (homeRun) {
            SendRunner(game, *runner, kHomePlate, AdvanceOnResult(atBat));
        } else if (getAtBat(game, *runner).HighestSafeBase == forcedBase) {
            SendRunner(game, *runner, ++forcedBase, AdvanceOnResult(atBat));
        }
    }
}

RUNNER_ADVANCE AdvanceOnResult(const AtBatRecord& atBat) {
    using enum RUNNER_ADVANCE;
    const BATTER_ON_BASE kind = atBat.OnBaseType;
    if (ReachedOnError(kind)) return PreviousError;
    if (kind == BATTER_ON_BASE::DroppedThirdStrikeWildPitch) return PreviousWildPitch;
    if (kind == BATTER_ON_BASE::DroppedThirdStrikePassedBall) return PreviousPassedBall;
    return IsWalk(kind) ? WalkedForward : BattedForward;
}

void SendRunner(GameRecord& game, int runner, int base, RUNNER_ADVANCE kind) {
    AtBatRecord& atBat = getAtBat(game, runner);
    while (atBat.HighestSafeBase < base) RunOneLeg(game, atBat, kind);
    atBat.HighestSafeBase = base;
    if (base == kHomePlate) ++getCurrentAtBat(game).RBIs;
}

void AdvanceRunner(GameRecord& game, int runner, RUNNER_ADVANCE kind) {
    AtBatRecord& atBat = getAtBat(game, runner);
    GrowToNth(atBat.BasePathsAdvance, kLegs);
    for (auto& leg : atBat.BasePathsAdvance) leg = leg.value_or(RUNNER_ADVANCE::None);
    RunOneLeg(game, atBat, kind);
}

void AdvanceOnPassedBall(GameRecord& game, int runner) {
    AdvanceRunner(game, runner, RUNNER_ADVANCE::PassedBall);
    AtBatRecord& atBat = getAtBat(game, runner);
    GrowToNth(atBat.BasePathErrors, kLegs);
    ChargeError(game, runner, POSITION::Catcher);
    while (Count(atBat.ErrorType) < kLegs) atBat.ErrorType.emplace_back(ERROR_TYPE::NoError);
    GrowToNth(atBat.ErrorType, atBat.HighestSafeBase) = ERROR_TYPE::PassedBallError;
}

void RecordPickoffAttempt(GameRecord& game, int runner, ACTIONS throwToFirst) {
    AtBatRecord& atBat = getAtBat(game, runner);
    saveAction(game, atBat, static_cast<ACTIONS>(NumberOf(throwToFirst) + atBat.HighestSafeBase - 1));
}

void SetEarnedRun(AtBatRecord& atBat) {
    using enum BATTER_ON_BASE;
    const auto isCharged = [](const FielderRef& fielder) { return fielder.Position != POSITION::Bench; };
    atBat.EarnedRun = !ReachedOnError(atBat.OnBaseType) &&
                      !IsOneOf(atBat.OnBaseType, Interference, DroppedThirdStrikePassedBall) &&
                      std::ranges::none_of(atBat.BasePathErrors, isCharged) &&
                      std::ranges::none_of(atBat.BasePathsAdvance, MakesRunUnearned);
}

void ScoreRun(AtBatRecord& atBat) {
    atBat.Score = true;
    SetEarnedRun(atBat);
}

}  // namespace tallyvane
