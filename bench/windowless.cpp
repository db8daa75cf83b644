// The speed of scoring, saving and reporting without a window.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/long_game.h"
#include "core/record_json.h"
#include "reports/score_sheet.h"
#include "reports/show_stats.h"
#include "scoring/view/field_view.h"
#include "scoring/view/history_view.h"
#include "scoring/view/prompt_view.h"
#include "scoring/view/roster_view.h"
#include "scoring/view/score_board_view.h"

namespace tallyvane {
namespace {

using Microseconds = std::chrono::duration<double, std::micro>;

// The autosave has a figure of its own.
constexpr bool kAutoSave = false;

// The files are really written, but to memory, where a flush takes no time.
void KeepFilesInMemory(const benchmark::State& /*state*/) { setenv("TMPDIR", "/dev/shm", 1); }

// Counts the at-bat records of both halves, whether or not they have a result.
int AtBatsOf(const GameRecord& game) {
    int atBats = 0;
    for (const InningRecord& inning : game.Innings)
        atBats += Count(inning.Top.AtBats) + Count(inning.Bottom.AtBats);
    return atBats;
}

// Returns the microseconds that the handler and the five views take together. DoNotOptimize keeps
// the compiler from dropping views that nobody reads.
double TimeToViews(const ScoringState& state, const auto& handler) {
    const auto start = std::chrono::steady_clock::now();
    handler();
    benchmark::DoNotOptimize(DrawCurrentAtBat(state));
    benchmark::DoNotOptimize(DrawSmallAtBats(state.currentGame, HistoryOf::HalfInning, state.services.rules));
    benchmark::DoNotOptimize(DrawScoreBoard(state));
    benchmark::DoNotOptimize(ShowMessage(state));
    benchmark::DoNotOptimize(DrawRoster(state));
    return Microseconds(std::chrono::steady_clock::now() - start).count();
}

// Every touch of the game, from its handler to the finished view structs.
void TouchesOfAGame(benchmark::State& state) {
    // Scored once, outside the timed loop, only to obtain the inputs and the game to compare with.
    Scorer model({.AutoSave = kAutoSave});
    ScoreInnings(model, kLongGame);
    std::vector<double> times;
    for ([[maybe_unused]] auto round : state) {
        // Each round needs a fresh scorer, since the inputs fit only a game that starts from the
        // beginning.
        Scorer scorer(model.rules);
        for (const Input& input : model.inputs) {
            times.push_back(TimeToViews(scorer.State(), [&] { Handle(scorer.State(), input); }));
            // The answer to a question is a touch too and gets a time of its own; without it the
            // following inputs would meet another state.
            if (!scorer.alerts.questions.empty())
                times.push_back(TimeToViews(scorer.State(), [&] { scorer.alerts.Answer(true); }));
        }
        if (scorer.Game() != model.Game()) return state.SkipWithError("another game was scored");
    }
    // The times of all rounds are sorted together. Of 1000 times, the median is times[500] and p99
    // is times[990].
    std::ranges::sort(times);
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.SetLabel("limit: p99_us 1000");
}

void Autosave(benchmark::State& state) {
    Scorer scorer({.AutoSave = kAutoSave});
    ScoreInnings(scorer, kLongGame);
    // Switched on only after the innings are scored, so that the loop holds nothing but the saves.
    scorer.rules.AutoSave = true;
    for ([[maybe_unused]] auto round : state) AutoSave(scorer.State());
    // A save that fails could be quick and pass for a good figure.
    if (scorer.State().autoSaveFailing) return state.SkipWithError("the game was not written");
    state.counters["bytes"] = static_cast<double>(EncodeGame(scorer.Game()).size());
    state.SetLabel("limit: 10 ms");
}

// All four statistics files and the score sheet of both teams, by the number of innings.
void Reports(benchmark::State& state) {
    const int innings = static_cast<int>(state.range(0));
    Scorer scorer({.AutoSave = kAutoSave});
    ScoreInnings(scorer, innings);
    GameRecord& game = scorer.Game();
    for ([[maybe_unused]] auto round : state) {
        // The first report that fails ends the benchmark, and the score sheet is not tried after
        // failed statistics.
        if (!ShowStats(game, scorer.rules, scorer.documents, "Game.gam") ||
            !GenerateScoreSheet(game, Side::BOTH, "Game.svg", scorer.documents, scorer.rules, "")) {
            return state.SkipWithError("a report was not written");
        }
    }
    using Counter = benchmark::Counter;
    state.counters["at_bats"] = AtBatsOf(game);
    // The rate flag multiplies by the rounds and divides by the time, and the inversion makes it
    // seconds for one at-bat: 100 at-bats in a round of 2 ms give 50000 a second, hence 20
    // microseconds.
    state.counters["per_at_bat"] =
        Counter(AtBatsOf(game), Counter::kIsIterationInvariantRate | Counter::kInvert);
    // Only the game of kLongGame innings has a time limit. The other lengths show whether the cost
    // of an at-bat rises with the length of the game.
    state.SetLabel(innings == kLongGame ? "limit: 20 ms" : "per_at_bat must not grow");
}

// Setup runs before the function's body, so TMPDIR is set before a Scorer is made.
BENCHMARK(TouchesOfAGame)->Setup(KeepFilesInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(Autosave)->Setup(KeepFilesInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(Reports)
    ->Setup(KeepFilesInMemory)
    ->Unit(benchmark::kMillisecond)
    ->Arg(9)
    ->Arg(kLongGame)
    ->Arg(36)
    ->Arg(72);

}  // namespace
}  // namespace tallyvane
