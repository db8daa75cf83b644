/*
 * Leads the scorer through a play, one prompt at a time. The game mode is the memory of the
 * sequence: each handler writes its answer into the book and sets the mode that asks for the next
 * part, until PlayBall ends it. The runner being handled is kept in runnerAtBatIndex, and
 * questions about several runners also use lastRunnerToAsk. Handlers that depend on the mode must
 * read it before they set a new one.
 */
#include "scoring/input/play_entry.h"

#include <fmt/core.h>

#include "scoring/book/cursor.h"
#include "scoring/book/fielding.h"
#include "scoring/book/plays.h"
#include "scoring/book/runners.h"

namespace tallyvane {
namespace {

using enum GAME_MODE;

AtBatRecord& HandledRunner(ScoringState& state) {
    return getAtBat(state.currentGame, state.runnerAtBatIndex);
}

void AskWhereBallWent(ScoringState& state) {
    if (state.services.rules.PromptForHitTo) return SetMode(state, GetHitTo);
    AskAboutRunners(state);
}

// The runners ahead of one who gained a base on an error may have moved on it too.
void CompleteRunnersUpdateFromRunnerError(ScoringState& state) {
    if (!RunnersOnBase(state.currentGame)) return SetMode(state, PlayBall);
    // Runners ahead batted earlier, so for a runner from at-bat 5 the at-bats 1 to 4 are asked
    // about.
    UpdateRunners(state, 1, state.runnerAtBatIndex - 1, UpdateRunnerPreviousError);
}

// A play that would put out more players than there are, or make more outs than the half has left, is
// refused, and nothing of it is recorded.
bool Refused(ScoringState& state, PLAYER_OUT kind, bool ofRunner) {
    const std::string_view play = kind == PLAYER_OUT::TriplePlay ? "Triple Play" : "Double Play";
    // Players are tested before outs, so a play that fails both gets one message.
    if (!HasPlayersToPutOut(state.currentGame, kind)) {
        state.services.alerts.Tell(fmt::format("Not enough players on base for a {}.", play));
    } else if (!HasOutsLeftFor(state.currentGame, state.services.rules, kind, ofRunner)) {
        state.services.alerts.Tell(fmt::format("Not enough outs left in the half inning for a {}.", play));
    } else {
        return false;
    }
    return true;
}

void PutBatterOut(ScoringState& state, PLAYER_OUT kind, const std::vector<RunnerOut>& runners) {
    RecordBatterOut(state.currentGame, state.services.rules, kind, runners);
    // A strikeout asks for no fielders and ends the entry here; other outs go on to
    // onOutFieldersDone.
    SetMode(state, IsStrikeOut(kind) ? PlayBall : GetOutFielders);
}

}  // namespace

int AtBatOfPlay(const ScoringState& state) {
    const bool onRunner =
        IsOneOf(state.gameMode, GetRunnerOutFielders, GetRunnerErrorFielder, GetRunnerErrorAssistFielder);
    return onRunner ? state.runnerAtBatIndex : state.currentGame.DisplayAtBatIndex;
}

void onOutButton(ScoringState& state) {
    const AtBatRecord& atBat = getCurrentAtBat(state.currentGame);
    if (state.gameMode != PlayBall || atBat.Out || !atBat.Batter) return;
    if (!atBat.OnBase) return SetMode(state, SmallListBatterOut);
    if (atBat.Score) {
        return state.services.alerts.Tell(
            "Batter has already scored.  Undo events if you need to score him as 'Out'");
    }
    // A batter already on base is put out as a runner, so his own at-bat becomes the one that the
    // runner's steps work on.
    state.runnerAtBatIndex = state.currentGame.DisplayAtBatIndex;
    SetMode(state, SmallListRunnerOut);
}

void onReachedBase(ScoringState& state, BATTER_ON_BASE kind, int base) {
    using enum BATTER_ON_BASE;
    // Recorded before the follow-up is chosen. A plain error asks for the fielder, then the type,
    // then where the ball went; AssistWithError puts the assist in front of that same chain.
    RecordOnBase(state.currentGame, state.services.rules, kind, base);
    if (IsHit(kind) || IsOneOf(kind, FieldersChoice, SacrificeFieldersChoice)) return AskWhereBallWent(state);
    if (IsDroppedThirdStrike(kind)) return AskAboutRunners(state);
    if (IsOneOf(kind, Error, SacrificeWithError, SacHitError, SacFlyError))
        return SetMode(state, GetOnBaseErrorFielder);
    SetMode(state, kind == AssistWithError ? GetAssistFielder : PlayBall);
}

void onBatterOut(ScoringState& state, PLAYER_OUT kind) {
    const GameRecord& game = state.currentGame;
    if (Refused(state, kind, false)) return;
    std::vector<RunnerOut> runners;
    if (IsDoublePlay(kind)) {
        // With a single runner ahead there is no choice to make, so the question comes up from two
        // runners on.
        if (RunnersAhead(game).size() > 1) {
            // Nothing is written until the answer, so that a save in between holds no half of a play.
            state.pendingDoublePlay = kind;
            return SetMode(state, SelectMultiOutRunner);
        }
        runners = UpdateRunnersDoublePlay(game);
    } else if (kind == PLAYER_OUT::TriplePlay) {
        runners = UpdateRunnersTriplePlay(game);
    }
    PutBatterOut(state, kind, runners);
}

void onMultiOutRunnerChosen(ScoringState& state, int row) {
    const std::vector<RunnerOut> runners = UpdateRunnersDoublePlay(state.currentGame, row);
    // A row that yields no runner leaves the prompt open. The kind comes from pendingDoublePlay,
    // which onBatterOut set before opening it.
    if (!runners.empty()) PutBatterOut(state, state.pendingDoublePlay, runners);
}

void onRunnerOut(ScoringState& state, PLAYER_OUT kind) {
    using enum PLAYER_OUT;
    if (Refused(state, kind, true)) return;
    RecordOut(state.currentGame, state.runnerAtBatIndex, kind);
    // These outs ask who made them; the other kinds go straight to the remaining runners.
    if (IsOneOf(kind, ForcedOut, TaggedOut, CaughtStealing, DidNotTagUp, PickedOff)) {
        return SetMode(state, GetRunnerOutFielders);
    }
    AskAboutRunners(state);
}

void onRunnerAdvance(ScoringState& state, RUNNER_ADVANCE kind) {
    AdvanceRunner(state.currentGame, state.runnerAtBatIndex, kind);
    SetMode(state, IsAdvanceOnError(kind) ? GetRunnerErrorFielder : PlayBall);
}

void onFielderTapped(ScoringState& state, std::optional<POSITION> position) {
    GameRecord& game = state.currentGame;
    const GAME_MODE mode = state.gameMode;
    // Worked out before any SetMode below, since the at-bat depends on the current mode.
    const int atBat = AtBatOfPlay(state);
    if (IsOutFieldersPrompt(mode)) {
        // The mode stays, so touches add up, as in 6-4-3, until onOutFieldersDone ends the prompt.
        if (position) AddOutFielder(game, atBat, *position);
    } else if (IsAssistPrompt(mode)) {
        // A touch on nobody says that there was no assist.
        if (position) AddAssist(game, atBat, *position);
        if (mode == GetAssistFielder) return SetMode(state, GetOnBaseErrorFielder);
        CompleteRunnersUpdateFromRunnerError(state);
    } else if (position) {
        ChargeError(game, atBat, *position);
        SetMode(state,
                mode == GetOnBaseErrorFielder ? SmallListTypeOfOnBaseError : SmallListTypeOfRunnerError);
    }
}

void onOutFieldersDone(ScoringState& state) {
    GameRecord& game = state.currentGame;
    AtBatRecord& atBat = getAtBat(game, AtBatOfPlay(state));
    CreditFielders(atBat);
    if (state.gameMode == GetOutFielders) return AskWhereBallWent(state);
    // After a runner's out, the questions start at the at-bat found here and stop short of the
    // batter's own; if none is found the entry is over.
    const std::optional<int> behind = RunnersOnBase(game, atBat.HighestSafeBase);
    if (!behind) return SetMode(state, PlayBall);
    UpdateRunners(state, *behind, game.DisplayAtBatIndex - 1, UpdateRunner);
}

void onBatterErrorType(ScoringState& state, ERROR_TYPE kind) {
    SetErrorType(getCurrentAtBat(state.currentGame), kind);
    AskWhereBallWent(state);
}

void onRunnerErrorType(ScoringState& state, ERROR_TYPE kind) {
    AtBatRecord& runner = HandledRunner(state);
    SetErrorType(runner, kind);
    // The advance that led to a base is stored one place lower: for base 3, entry 2 is read. A
    // runner's assist is asked for after the error and its type, whereas the batter's comes first.
    if (NthOrEmpty(runner.BasePathsAdvance, runner.HighestSafeBase - 1) ==
        RUNNER_ADVANCE::AssistWithErrorRunner) {
        return SetMode(state, GetRunnerErrorAssistFielder);
    }
    CompleteRunnersUpdateFromRunnerError(state);
}

void UpdateRunners(ScoringState& state, int start, int stop, GAME_MODE prompt) {
    const GameRecord& game = state.currentGame;
    // Set at the start, so that both the early return and a search without a match end in
    // PlayBall.
    SetMode(state, PlayBall);
    // When the batter's out has used up the outs of the half, where the runners went is no longer
    // asked.
    if (getCurrentAtBat(game).Out && getCurrentHalfInningOuts(game) >= state.services.rules.OutsPerInning)
        return;
    for (const int runner : RunnersAhead(game)) {
        if (runner < start || runner > stop) continue;
        state.runnerAtBatIndex = runner;
        // Kept for onRunnerSentTo to resume with. For at-bats 1 to 6 with runners from 3 and 5,
        // the first call asks about 3, the answer searches 4 to 6 and finds 5, and the next
        // searches 6 to 6 and ends.
        state.lastRunnerToAsk = stop;
        return SetMode(state, prompt);
    }
}

void AskAboutRunners(ScoringState& state) {
    UpdateRunners(state, 1, state.currentGame.DisplayAtBatIndex - 1, UpdateRunner);
}

void onRunnerSentTo(ScoringState& state, int base) {
    GameRecord& game = state.currentGame;
    const RUNNER_ADVANCE kind = state.gameMode == UpdateRunnerPreviousError
                                    ? RUNNER_ADVANCE::PreviousError
                                    : AdvanceOnResult(getCurrentAtBat(game));
    SendRunner(game, state.runnerAtBatIndex, base, kind);
    // The mode is passed by value, so the same prompt is used again although UpdateRunners first
    // sets PlayBall.
    UpdateRunners(state, state.runnerAtBatIndex + 1, state.lastRunnerToAsk, state.gameMode);
}

}  // namespace tallyvane
