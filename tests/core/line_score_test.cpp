/*
 * Checks the two summaries computed from a game's at-bats: the runs, hits, errors and men left on
 * base of each half, and one pitcher's line of pitches, strikeouts, walks, strikes and balls.
 * At-bats are put together with the Batter builder and placed straight into half innings.
 * ComputeRHELOB writes its totals into the records, and ComputeFinalScore then adds them up, so
 * the order of these calls matters. GetPitcherStats takes a const game and returns its figures.
 */
#include "core/line_score.h"

#include <gtest/gtest.h>

#include "tests/support/at_bat_builder.h"

namespace tallyvane {
namespace {

using enum BATTER_ON_BASE;
using enum PLAYER_OUT;
using enum RUNNER_ADVANCE;

TEST(LineScore, CountsEachHalfAndCapsOnlyItsRuns) {
    GameRecord game;
    game.Innings.resize(2);
    const AtBatRecord homeRun = Batter().Reaches(HomeRun, 4);
    HalfInningRecord& half = game.Innings[0].Top;
    // Three home runs, a triple and a bunt make 5 hits. The runs are the 3 homers alone, as the
    // Score flag on the triple adds none. The bunter was picked off, and of the two others who
    // stopped short of home one counts as left on base.
    half.AtBats = {homeRun,
                   homeRun,
                   homeRun,
                   Batter().Reaches(Triple, 3).With(&AtBatRecord::Score, true),
                   Batter().Reaches(Bunt).IsOut(PickedOff),
                   Batter().Reaches(BaseOnBalls)};
    game.Innings[1].Top.AtBats = game.Innings[1].Bottom.AtBats = {homeRun};

    ComputeRHELOB(game, {});
    EXPECT_EQ(half.Runs, 3);
    // The second call replaces the totals of the first: the cap turns 3 runs into 2, while the 5
    // hits stay.
    ComputeRHELOB(game, {.RunLimitPerInning = 2});
    EXPECT_EQ(std::tuple(half.Runs, half.Hits, half.Errors, half.LeftOnBase), std::tuple(2, 5, 0, 1));
    // The visitors' 3 is the capped 2 of the first inning plus 1 of the second, so the sum uses
    // the stored runs and needs ComputeRHELOB to have run before it.
    ComputeFinalScore(game);
    EXPECT_EQ(std::pair(game.VisitorScore.value(), game.HomeScore.value()), std::pair(3, 1));
}

TEST(LineScore, CountsOnlyErrorsThatAreChargedToAFielder) {
    using enum ERROR_TYPE;
    // Puts a runner on first who gains second on an error; each case then says who made it and of
    // which kind.
    const auto onSecond = [] { return Batter().Reaches(Single).Advances(ErrorRunner); };
    const auto extended = [] {
        return Batter().With(&AtBatRecord::OtherErrors, std::vector<FielderRef>{{{}, POSITION::Catcher}});
    };
    // Fielder 0, a passed ball and NoError charge nobody, while an error of no stated kind by
    // fielder 6 counts. PreviousError with PreviousErrorType continues the same misplay over a
    // second base, so the two legs make 1 error. An entry in OtherErrors counts here once its type
    // is given.
    const std::pair<AtBatRecord, int> cases[] = {
        {onSecond().OnErrorBy(6, Bobble), 1},
        {onSecond().OnErrorBy(6, std::nullopt), 1},
        {onSecond().OnErrorBy(0), 0},
        {onSecond().OnErrorBy(2, PassedBallError), 0},
        {onSecond().OnErrorBy(6, NoError), 0},
        {onSecond().OnErrorBy(6).Advances(PreviousError).OnErrorBy(6, PreviousErrorType), 1},
        {extended().With(&AtBatRecord::OtherErrorType, std::vector<std::optional<ERROR_TYPE>>{PopFoulError}),
         1},
        {extended(), 0},
    };
    for (int n = 1; n <= Count(cases); ++n) {
        // Each case is the sole at-bat of its half, so the errors of the half are those of the
        // case.
        HalfInningRecord half{.AtBats = {cases[n - 1].first}};
        ComputeRHELOB(half, {});
        EXPECT_EQ(half.Errors, cases[n - 1].second) << "case " << n;
    }
}

const PlayerId kStarter{"Sam", 7};
const PlayerId kReliever{"Rae", 9};

// Starts an at-bat with kStarter pitching; a later PitchedBy hands the following pitches to
// someone else.
Batter Started(std::string_view pitches) { return Batter().PitchedBy(kStarter).Pitches(pitches); }

TEST(PitcherLine, GivesEachPitchAndResultToThePitcherWhoThrewIt) {
    // A play adds the pitch it came on when the string does not hold it: "ssff" and a ground out
    // make 5 strikes, "bb" and a hit batter make 3 balls. The strikeouts, walks and foul bunt
    // below add none, but a dropped third strike does, so "ss" becomes 3.
    const struct {
        AtBatRecord atBat;
        PitchCountLine starter, reliever;  // pitches, strikeouts, walks, strikes, balls
    } cases[] = {
        {Started("sss").IsOut(StrikeOut), {3, 1, 0, 3, 0}, {}},
        {Started("s").IsOut(StrikeOutLooking), {1, 1, 0, 1, 0}, {}},
        {Started("ssff").IsOut(GroundOut), {5, 0, 0, 5, 0}, {}},
        {Started("ss").IsOut(BuntFoul), {2, 0, 0, 2, 0}, {}},
        {Started("bb").Reaches(HitByPitch).IsOut(CaughtStealing), {3, 0, 0, 0, 3}, {}},
        {Started("ss").PitchedBy(kReliever).Pitches("s").IsOut(StrikeOut), {2, 0, 0, 2, 0}, {1, 1, 0, 1, 0}},
        // A reliever who came in at 3-0 leaves the walk to the starter, at 1-2 he has it himself.
        {Started("bbb").PitchedBy(kReliever).Pitches("b").Reaches(BaseOnBalls),
         {3, 0, 1, 0, 3},
         {1, 0, 0, 0, 1}},
        {Started("bss").PitchedBy(kReliever).Pitches("bbb").Reaches(BaseOnBalls),
         {3, 0, 0, 2, 1},
         {3, 0, 1, 0, 3}},
        // Each change on a count for the batter hands the walk back one pitcher, up to one who came in on
        // another count.
        {Started("b").PitchedBy(kReliever).Pitches("b").PitchedBy(kStarter).Pitches("bb").Reaches(
             BaseOnBalls),
         {3, 0, 0, 0, 3},
         {1, 0, 1, 0, 1}},
        {Started("bb").PitchedBy(kReliever).Pitches("b").PitchedBy(kStarter).Pitches("b").Reaches(
             BaseOnBalls),
         {3, 0, 1, 0, 3},
         {1, 0, 0, 0, 1}},
        // Relieved before he threw a pitch to the batter.
        {Started("").PitchedBy(kReliever).Pitches("sss").IsOut(StrikeOut), {}, {3, 1, 0, 3, 0}},
        {Started("ss" + std::string(28, 'f')).PitchedBy(kReliever).Pitches("s").IsOut(StrikeOut),
         {30, 0, 0, 30, 0},
         {1, 1, 0, 1, 0}},
        {Started("b").PitchedBy(kReliever).Pitches("b").PitchedBy(kStarter).Reaches(Single),
         {2, 0, 0, 1, 1},
         {1, 0, 0, 0, 1}},
        // The reliever came in when the batter was already on base.
        {Started("bbbb").Reaches(BaseOnBalls).PitchedBy(kReliever).Advances(StolenBase), {4, 0, 1, 0, 4}, {}},
        {Started("ss").Reaches(DroppedThirdStrikeError).PitchedBy(kReliever), {3, 1, 0, 3, 0}, {}},
        {Started("sss").Reaches(DroppedThirdStrikeError).PitchedBy(kReliever).Advances(StolenBase),
         {4, 1, 0, 4, 0},
         {}},
    };
    for (int n = 1; n <= Count(cases); ++n) {
        const auto& [atBat, starter, reliever] = cases[n - 1];
        const GameRecord game{.Innings = {{.Top = {.AtBats = {atBat}}}}};
        EXPECT_EQ(GetPitcherStats(game, kStarter, {}), starter) << "case " << n;
        // The reliever is looked up in each case, even where he is not in the game, and must then
        // have a line of zeros.
        EXPECT_EQ(GetPitcherStats(game, kReliever, {}), reliever) << "case " << n;
    }
}

TEST(PitcherLine, AddsUpTheHalvesOfTheSideInTheFieldUnderTheLeaguesRules) {
    // TopHalf is false, so the bottom halves are the ones counted: twice "bbb" is 6 pitches and 6
    // balls. No at-bat says that the batter walked; the 2 walks follow from three balls under
    // BallsPerWalk = 3.
    const InningRecord inning{.Top = {.AtBats = {Started("s")}}, .Bottom = {.AtBats = {Started("bbb")}}};
    const GameRecord game{.TopHalf = false, .Innings = {inning, inning}};
    EXPECT_EQ(GetPitcherStats(game, kStarter, {.BallsPerWalk = 3}), (PitchCountLine{6, 0, 2, 0, 6}));
    // The text "7" is not the number 7 here, so this is another player and his line is empty.
    EXPECT_EQ(GetPitcherStats(game, {"Sam", "7"}, {}), PitchCountLine{});
}

}  // namespace
}  // namespace tallyvane
