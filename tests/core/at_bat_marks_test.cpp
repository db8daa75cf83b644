#include "core/at_bat_marks.h"

#include <gtest/gtest.h>

#include "tests/support/at_bat_builder.h"

namespace tallyvane {
namespace {

using enum BATTER_ON_BASE;
using enum PLAYER_OUT;
using enum RUNNER_ADVANCE;

TEST(AtBatMarks, ShowWhatHappenedAndNothingElse) {
    const std::pair<AtBatRecord, AtBatMarks> cases[] = {
        {Batter(), {}},
        {Batter().Pitches("sffb"), {.strikes = {{{true, 1}, {true, 2}}}, .balls = {{{true, 4}}}}},
        {Batter().Pitches("bbbb").Reaches(BaseOnBalls),
         {.balls = {{{true, 1}, {true, 2}, {true, 3}}}, .basesRun = 1, .largeCode = "BB"}},
        {Batter().IsOut(StrikeOutLooking, {2}, 3), {.outNumber = 3, .strikeOut = StrikeOutMark::Looking}},
        {Batter().IsOut(GroundOut, {6, 3}).With(&AtBatRecord::RBIs, 1),
         {.largeCode = "GO", .outNumber = 1, .fielders = "6-3", .putOutAfter = 0, .rbis = "RBIs: 1"}},
        {Batter().Reaches(Single).Advances(ErrorRunner).OnErrorBy(9).IsOut(CaughtStealing, {2, 5}),
         {.basesRun = 2,
          .largeCode = "1B",
          .pathCodes = {"E9", "CS"},
          .outNumber = 1,
          .fielders = "2-5",
          .putOutAfter = 2}},
        {Batter().Reaches(Triple, 3).Advances(PassedBall).With(&AtBatRecord::EarnedRun, false),
         {.basesRun = 4, .largeCode = "3B", .pathCodes = {"", "", "PB"}, .earnedRun = "UE"}},
        // Nobody had to put out the runner whom the tie-breaker rule placed; a ground-ball double play bats
        // in no run, whatever its count.
        {Batter().Reaches(TieBreakerRule, 4), {.basesRun = 4, .largeCode = "TBR", .earnedRun = "UE"}},
        {Batter().IsOut(GroundedIntoDoublePlay, {6, 4, 3}).With(&AtBatRecord::RBIs, 1),
         {.largeCode = "GDP", .outNumber = 1, .fielders = "6-4-3", .putOutAfter = 0}},
        // Only a file from elsewhere holds a runner who is out after he scored.
        {Batter().Reaches(HomeRun, 4).IsOut(MissedBase),
         {.basesRun = 4, .largeCode = "HR", .outNumber = 1, .earnedRun = "ER"}},
    };
    for (const auto& [atBat, marks] : cases) {
        HalfInningRecord half;
        half.AtBats = {atBat};
        EXPECT_EQ(MarksOf(half, 1, LeagueOptions{}), marks) << marks.largeCode;
    }
}

}  // namespace
}  // namespace tallyvane
