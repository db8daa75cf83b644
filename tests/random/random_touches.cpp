// random_touches SEED STEPS: scores games by chance, and checks them as it goes. The games have the seeds
// SEED, SEED + 1 and so on, so one that fails can be played again alone.

#include <fmt/core.h>

#include <bitset>
#include <cstdlib>

#include "scoring/book/cursor.h"
#include "tests/random/game_checks.h"
#include "tests/random/random_scorer.h"
#include "tests/support/require.h"
#include "tests/support/set_up_watch.h"

namespace tallyvane {
namespace {

// Used only in the summary, as the total beside the number of modes met.
constexpr int kModes = 47;
constexpr int kMostStepsToPlayBall = 100;

struct Tally {
    long steps = 0;
    int games = 0;
    int reports = 0;
    int deepestInning = 0;
    // Indexed by the value of the mode; set() would throw for 256 or more.
    std::bitset<256> modes;
};

// What the mode is about has to be there.
void CheckMode(const ScoringState& state) {
    using enum GAME_MODE;
    const GameRecord& game = state.currentGame;
    const GAME_MODE mode = state.gameMode;
    const AtBatRecord& shown = getCurrentAtBat(game);
    const bool needsRoster = IsOneOf(mode, AddNewPlayerToRoster, GetSubFielder, GetSubBatter, GetPinchHitter,
                                     GetPinchRunner, GetCourtesyRunner, SetDHBatter);
    // Works both ways: the modes listed must have a roster, and the others must not. While the
    // game is being set up, either is allowed.
    Require(IsSettingUp(mode) || needsRoster == state.roster.has_value(),
            "the roster does not suit the mode");
    Require(mode != SetBatter || !shown.Batter, "a batter is asked for who is there");
    // A batter on show ties the at-bat to the lineup: one with batting order 4 needs slot 4
    // selected.
    Require(!shown.Batter || shown.Batter->BattingOrder == game.SelectedBattingSlot,
            "the slot is not the batter's");
    if (IsRunnerPrompt(mode) || IsOneOf(mode, SmallListUpdateRunner, SmallListRunnerOut,
                                        SmallListRunnerAdvance, GetPinchRunner, GetCourtesyRunner)) {
        Require(IsRunnerOnBase(getAtBat(game, state.runnerAtBatIndex)),
                "the runner in question is not on base");
    }
}

void CheckFiles(Scorer& scorer) {
    // WriteReports changes the game it is given, so it gets a copy and the scoring goes on
    // undisturbed. The read back comes before it, on the game just as it was scored.
    GameRecord copy = scorer.Game();
    RequireReadsBack(copy);
    WriteReports(copy, scorer, {Side::HOME, Side::VISITOR, Side::BOTH});
}

void CountStep(RandomScorer& random, SetUpWatch& watch, Tally& tally) {
    const ScoringState& state = random.Screen().State();
    CheckMode(state);
    Require(watch(state));
    // The mode and the set-up are checked at every step, the drawing only at every fifth of the
    // run.
    if (++tally.steps % 5 == 0) DeriveViews(state);
    tally.modes.set(static_cast<std::size_t>(state.gameMode));
    tally.deepestInning = std::max(tally.deepestInning, state.currentGame.DisplayInningIndex);
}

void ReturnToPlayBall(RandomScorer& random, SetUpWatch& watch, Tally& tally) {
    for (int step = 0; !random.IsAtPlayBall(); ++step) {
        // Turns an endless loop into a failure: after 100 steps without PlayBall the game is given
        // up. The steps taken here count in the tally but not towards the length of the game, and
        // may carry the tally past lastStep.
        Require(step < kMostStepsToPlayBall, "there is no way back to PlayBall");
        random.StepTowardsPlayBall();
        CountStep(random, watch, tally);
    }
}

void PlayGame(std::uint32_t seed, long lastStep, Tally& tally) {
    RandomScorer random(seed);
    // One watch follows the game from beginning to end, the ways back to PlayBall included, and
    // the next game gets a new one.
    SetUpWatch watch;
    // Short games are cheap, and their lineups are still in the making, where most can go wrong.
    const int length = random.Between(1, random.OneIn(8) ? 4000 : 1000);
    for (int step = 0; step < length && tally.steps < lastStep; ++step) {
        random.Step();
        CountStep(random, watch, tally);
        if (random.OneIn(100)) ReturnToPlayBall(random, watch, tally);
        if (random.OneIn(1500)) {
            CheckFiles(random.Screen());
            ++tally.reports;
        }
    }
    ++tally.games;
}

int Run(std::uint32_t seed, long steps) {
    Tally tally;
    for (; tally.steps < steps; ++seed) {
        const long before = tally.steps;
        // Caught here, where the seed is still known, since the seed is what replays the game. The
        // first fault ends the run.
        try {
            PlayGame(seed, steps, tally);
        } catch (const std::exception& fault) {
            // Subtracting the steps of earlier games gives the step within this one: with 5000
            // before and 5041 counted, it prints 42.
            fmt::print(stderr, "seed {}, step {}: {}\n", seed, tally.steps - before + 1, fault.what());
            return EXIT_FAILURE;
        }
    }
    fmt::print("{} steps in {} games, {} sets of reports, {} of {} modes, deepest inning {}\n", tally.steps,
               tally.games, tally.reports, tally.modes.count(), kModes, tally.deepestInning);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tallyvane

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: random_touches SEED STEPS\n");
        return EXIT_FAILURE;
    }
    // Text that is no number is read as 0, and with 0 steps no game is played.
    return tallyvane::Run(std::strtoul(argv[1], nullptr, 10), std::strtol(argv[2], nullptr, 10));
}
