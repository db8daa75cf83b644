/*
 * Runs the readers over their own seeds, whole, cut in half and mutated, and then scores on in
 * games damaged by hand. Only the whole seeds have to load; for the rest it is enough that nothing
 * is thrown.
 */
#include "tests/fuzz/readers.h"

#include <gtest/gtest.h>

#include "scoring/book/cursor.h"
#include "tests/fuzz/json_mutator.h"
#include "tests/support/scorer.h"

namespace tallyvane {
namespace {

TEST(Readers, TakeTheirSeedsAndSurviveAFewChangesToThem) {
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        // The number runs on through a reader's seeds: the first seed is mutated with 1, 2 and 3,
        // the second with 4, 5 and 6.
        std::uint32_t dice = 0;
        for (const std::string& seed : reader.seeds()) {
            EXPECT_TRUE(reader.tryFile(seed));
            reader.tryFile(seed.substr(0, seed.size() / 2));
            // Seeds that are no JSON, such as the CSV ones, give no mutation, and an empty file is
            // tried instead.
            for (int n = 0; n < 3; ++n) reader.tryFile(MutateJson(seed, ++dice).value_or(""));
        }
    }
}

// Odd games that load, and the steps after which each once failed.
TEST(Readers, AnOddGameCanBeScoredOnAndLoadsAgain) {
    using Damage = void (*)(AtBatRecord&);
    const std::tuple<const char*, Damage, const char*> cases[] = {
        {"K", [](AtBatRecord& atBat) { atBat.Batter->BattingOrder = 9999; }, "next"},
        {"single",
         [](AtBatRecord& atBat) {
             atBat.Score = true;
             atBat.HighestSafeBase = 0;
             atBat.Actions.back().Action = ACTIONS::aFoul;
         },
         "undo"},
        {"K",
         [](AtBatRecord& atBat) {
             atBat.OnBase = true;
             atBat.HighestSafeBase = kHomePlate;
         },
         "undo"},
    };
    for (const auto& [play, damage, steps] : cases) {
        Scorer scorer;
        scorer.Play("start").Play(play).checksGame = false;
        damage(getCurrentAtBat(scorer.Game()));
        // The damage is done in memory, so the game is reopened before the steps go on.
        scorer.Reopen();
        EXPECT_NO_THROW(scorer.Play(steps).Reopen()) << play << "; " << steps;
    }
}

}  // namespace
}  // namespace tallyvane
