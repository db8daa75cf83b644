/*
 * Scores a game from fixed tables by playing short scripts on a scorer. Each at-bat takes its
 * first pitches from one table and its ending from another, both used in rotation, and
 * substitutions are made around the lead-off batter of certain innings.
 */
#include "bench/long_game.h"

#include <fmt/core.h>

#include <map>

#include "scoring/book/cursor.h"

namespace tallyvane {
namespace {

using Text = std::string_view;

// The pitches before the one that ends an at-bat.
constexpr std::array<Text, 7> kCounts{
    "ball; strike; foul",   "strike", "ball; ball; strike; foul; foul; ball",
    "strike; ball; strike", "",       "foul; ball; ball; strike",
    "ball; strike; ball",
};

constexpr Text kFlyOut = "out; FlyOut; CF; done; field";

// The at-bats of a half-inning each.
const std::array<std::vector<Text>, 6> kHalves{{
    {"single", "K", "double; home", "6-3; third", "K"},
    {kFlyOut, "6-3", "K"},
    {"walk", "out; GroundedIntoDoublePlay; SS; 2B; 1B; done; field", "single; runner 1; StolenBase", kFlyOut},
    {"K", "E6", "single; third", "K", "walk", "6-3"},
    {"6-3", kFlyOut, "homer", "K"},
    {"single; runner 1; CaughtStealing; C; 2B; done", "6-3", "triple", "out; PopOut; 3B; done; field"},
}};

// By the inning: {0} is the initial of the fielding team and {1} that of the batting team.
const std::map<int, Text> kChangesBeforeLeadOff{
    {6, "P; Sub Fielder; {0}10"},
    {8, "batter; Pinch Hitter; {1}13"},
    {11, "P; Sub Fielder; {0}11"},
    {15, "P; Sub Fielder; {0}12"},
};
// The lead-off batter must be on first by then. Inning 9 uses row 8 % 6 = 2, which opens with a
// walk; as the last inning of nine it uses row 0, which opens with a single.
const std::map<int, Text> kChangesAfterLeadOff{{9, "runner 1; Pinch Runner; {1}14"}};

void MakeChange(Scorer& scorer, const std::map<int, Text>& changes) {
    const GameRecord& game = scorer.Game();
    const auto change = changes.find(game.DisplayInningIndex);
    // Both halves pass this test, so each team makes the change: in the top half "{0}10" becomes
    // "H10", in the bottom half "V10".
    if (change == changes.end() || game.DisplayAtBatIndex != 1) return;
    scorer.Play(
        fmt::format(fmt::runtime(change->second), game.TopHalf ? 'H' : 'V', game.TopHalf ? 'V' : 'H'));
}

}  // namespace

void ScoreInnings(Scorer& scorer, int innings) {
    scorer.Play("start");
    for (int inning = 1; inning <= innings; ++inning) {
        // Seven counts against six rows vary the pairs: inning 7 has turn 6 and plays row 0 again,
        // but from count 6 instead of count 0.
        const std::size_t turn = inning == innings ? 0 : inning - 1;
        std::size_t count = turn;
        for (const bool topHalf : {true, false}) {
            for (const Text play : kHalves.at(turn % kHalves.size())) {
                if (HasResult(getCurrentAtBat(scorer.Game()))) scorer.Play("up");
                // The step to the next batter must also have changed the half exactly when a new
                // row begins.
                if (scorer.Game().DisplayInningIndex != inning || scorer.Game().TopHalf != topHalf)
                    throw std::logic_error("a half-inning does not have three outs");
                MakeChange(scorer, kChangesBeforeLeadOff);
                scorer.Play(kCounts.at(count++ % kCounts.size())).Play(play);
                MakeChange(scorer, kChangesAfterLeadOff);
            }
        }
    }
}

}  // namespace tallyvane
