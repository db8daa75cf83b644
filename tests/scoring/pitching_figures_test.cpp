#include <fmt/format.h>

#include "core/line_score.h"
#include "core/statistics/parse_game.h"
#include "scoring/book/cursor.h"
#include "tests/scoring/cases.h"

// Plays in which several of the rules that decide whom a figure belongs to meet: a change of pitchers in the
// middle of an at-bat, the runners' events before it, a walk on a count for the batter, the runners whom a
// pitcher leaves on base, a batter who leaves with two strikes and the runner placed on second.
namespace tallyvane {
namespace {

// "H1 bf2 ip1 r1/1 bb1 k0 sb0 pc5 | line H10 3/0/0 | V1 1/1/1": for each pitcher of the hosts his batters
// faced, outs, runs and earned runs, walks, strikeouts, steals against and pitches; the pitcher line on
// show (pitches, strikeouts, walks); and the plate appearances, official at-bats and strikeouts of each
// visitor who came to bat or struck out.
std::string Figures(Scorer& scorer) {
    ComputeRHELOB(scorer.Game(), scorer.rules);
    std::vector<std::string> words;
    for (const PitcherStatsRecord& pitcher :
         ParseGame(scorer.Game(), Side::HOME, scorer.rules).PitcherStats) {
        words.push_back(fmt::format("{} bf{} ip{} r{}/{} bb{} k{} sb{} pc{}", pitcher.PlayerName.Text(),
                                    pitcher.BattersFaced, pitcher.InningsPitched, pitcher.RunsAllowed,
                                    pitcher.EarnedRuns, pitcher.Walks, pitcher.StrikeOuts,
                                    pitcher.StolenBasesPitcher, pitcher.PitchCount));
    }
    const FielderRef onShow = PitcherOnShow(scorer.Game());
    const PitchCountLine line = GetPitcherStats(scorer.Game(), onShow, scorer.rules);
    words.push_back(
        fmt::format("line {} {}/{}/{}", onShow.Name.Text(), line.PC, line.StrikeOuts, line.Walks));
    for (const GeneralStatsRecord& batter :
         ParseGame(scorer.Game(), Side::VISITOR, scorer.rules).GeneralStats) {
        const int strikeOuts = batter.StrikeOutsSwinging + batter.StrikeOutsLooking;
        if (batter.PlateAppearances == 0 && strikeOuts == 0) continue;
        words.push_back(fmt::format("{} {}/{}/{}", batter.PlayerName.Text(), batter.PlateAppearances,
                                    batter.OfficialAtBats, strikeOuts));
    }
    return fmt::format("{}", fmt::join(words, " | "));
}

const std::string kRelieved = "P; Sub Fielder; H10; ";

// Each row, as played and as saved and taken up again.
void ExpectFigures(const std::vector<Case>& rows) {
    std::vector<Case> reopened = rows;
    for (Case& row : reopened) row.script += "; reopen";
    ExpectCases(Figures, rows);
    ExpectCases(Figures, reopened);
}

TEST(PitchingFigures, FollowEachRuleWhereSeveralMeet) {
    const std::string caughtThenRelievedAtThreeOne =
        "single; up; ball; ball; strike; runner 1; CaughtStealing; C; SS; done; ball; " + kRelieved +
        "ball; ";
    const std::string forcedAtSecond = "first; FieldersChoice; field; runner out; ForcedOut; SS; 2B; done; ";
    const std::string stoleThenRelievedAtThreeOne =
        "single; up; ball; ball; ball; runner 1; StolenBase; strike; " + kRelieved + "ball; ";
    std::string longAtBat = "strike; strike; ";
    for (int n = 1; n <= 28; ++n) longAtBat += "foul; ";
    ExpectFigures({
        // The walk and the batter go back to the one who was relieved at 3-1; the runner who is forced out
        // hands his charge on to the batter, whose run is then the first pitcher's.
        {caughtThenRelievedAtThreeOne + "up; " + forcedAtSecond + "up; homer",
         "H1 bf2 ip1 r1/1 bb1 k0 sb0 pc5 | H10 bf2 ip1 r1/1 bb0 k0 sb0 pc3 | line H10 3/0/0 | V1 1/1/0 | "
         "V2 1/0/0 | V3 1/1/0 | V4 1/1/0"},
        {stoleThenRelievedAtThreeOne + "up; homer",
         "H1 bf2 ip0 r2/2 bb1 k0 sb1 pc5 | H10 bf1 ip0 r1/1 bb0 k0 sb0 pc2 | line H10 2/0/0 | V1 1/1/0 | "
         "V2 1/0/0 | V3 1/1/0"},
        // Both changes at two strikes: the strikeout is the reliever's, and the batter's who left.
        {"strike; strike; " + kRelieved + "batter; Pinch Hitter; V10; K",
         "H1 bf0 ip0 r0/0 bb0 k0 sb0 pc2 | H10 bf1 ip1 r0/0 bb0 k1 sb0 pc1 | line H10 1/1/0 | V1 1/1/1"},
        {"strike; strike; batter; Pinch Hitter; V10; " + kRelieved + "out; BuntFoul; C; done",
         "H1 bf0 ip0 r0/0 bb0 k0 sb0 pc2 | H10 bf1 ip1 r0/0 bb0 k1 sb0 pc1 | line H10 1/1/0 | V1 1/1/1"},
        {"strike; strike; batter; Pinch Hitter; V10; " + kRelieved + "ball; ball; ball; ball",
         "H1 bf0 ip0 r0/0 bb0 k0 sb0 pc2 | H10 bf1 ip0 r0/0 bb1 k0 sb0 pc4 | line H10 4/0/1 | V10 1/0/0"},
        // The runner placed on second is charged to the one who began the half, and faced by nobody.
        {"second; TieBreakerRule; field; up; ball; " + kRelieved + "single; up; homer",
         "H1 bf0 ip0 r1/0 bb0 k0 sb0 pc1 | H10 bf2 ip0 r2/2 bb0 k0 sb0 pc2 | line H10 2/0/0 | V2 1/1/0 | "
         "V3 1/1/0"},
        // However long the at-bat, the walk on a full count goes back with the batter.
        {longAtBat + "ball; ball; ball; " + kRelieved + "ball",
         "H1 bf1 ip0 r0/0 bb1 k0 sb0 pc33 | H10 bf0 ip0 r0/0 bb0 k0 sb0 pc1 | line H10 1/0/0 | V1 1/0/0"},
    });
}

// A batter whose turn had ended when the pitcher was changed is wholly the one's who pitched to him, by
// every road to the change; the newcomer starts with the next batter.
TEST(PitchingFigures, LeaveABatterWhoseTurnHadEndedWithTheOneWhoPitchedToHim) {
    const std::string singled = "ball; single; ";
    ExpectFigures({
        {singled + kRelieved, "H1 bf1 ip0 r0/0 bb0 k0 sb0 pc2 | line H10 0/0/0 | V1 1/1/0"},
        {singled + kRelieved + "up; homer",
         "H1 bf1 ip0 r1/1 bb0 k0 sb0 pc2 | H10 bf1 ip0 r1/1 bb0 k0 sb0 pc1 | line H10 1/0/0 | V1 1/1/0 | "
         "V2 1/1/0"},
        {"walk; " + kRelieved + "up; K",
         "H1 bf1 ip0 r0/0 bb1 k0 sb0 pc4 | H10 bf1 ip1 r0/0 bb0 k1 sb0 pc3 | line H10 3/1/0 | V1 1/0/0 | "
         "V2 1/1/1"},
        {"K; P; Swap Fielder; SS; up; single",
         "H1 bf1 ip1 r0/0 bb0 k1 sb0 pc3 | H6 bf1 ip0 r0/0 bb0 k0 sb0 pc1 | line H6 1/0/0 | V1 1/1/1 | "
         "V2 1/1/0"},
        // Back at an earlier batter, the change comes after him.
        {singled + "up; single; prev; " + kRelieved,
         "H1 bf1 ip0 r0/0 bb0 k0 sb0 pc2 | H10 bf1 ip0 r0/0 bb0 k0 sb0 pc1 | line H10 1/0/0 | V1 1/1/0 | "
         "V2 1/1/0"},
        {singled + "hold undo; Create Restoration Point; " + kRelieved +
             "hold undo; Restore Game to Before ...; 1; " + kRelieved + "up; K",
         "H1 bf1 ip0 r0/0 bb0 k0 sb0 pc2 | H10 bf1 ip1 r0/0 bb0 k1 sb0 pc3 | line H10 3/1/0 | V1 1/1/0 | "
         "V2 1/1/1"},
        // Taking his play back puts him up against the newcomer.
        {singled + kRelieved + "undo; single",
         "H1 bf0 ip0 r0/0 bb0 k0 sb0 pc1 | H10 bf1 ip0 r0/0 bb0 k0 sb0 pc1 | line H10 1/0/0 | V1 1/1/0"},
    });
}

// Taking a step back and doing it again, or going back to the point that the change of pitchers made and
// playing on from there, gives the figures as they were.
TEST(PitchingFigures, AreTheSameAfterUndoAndAfterARestorationPoint) {
    const std::string relievedAtThreeOne =
        "single; up; ball; ball; strike; runner 1; CaughtStealing; C; SS; done; ball; " + kRelieved;
    const std::string rest =
        "ball; up; first; FieldersChoice; field; runner out; ForcedOut; SS; 2B; done; up; K";
    const std::string expected =
        "H1 bf2 ip1 r0/0 bb1 k0 sb0 pc5 | H10 bf2 ip2 r0/0 bb0 k1 sb0 pc5 | line H10 5/1/0 | V1 1/1/0 | "
        "V2 1/0/0 | V3 1/1/0 | V4 1/1/1";
    ExpectCases(Figures, {
                             {relievedAtThreeOne + rest, expected},
                             {relievedAtThreeOne + rest + "; undo; K", expected},
                             {relievedAtThreeOne + "ball; undo; " + rest, expected},
                             {relievedAtThreeOne + rest + "; hold undo; Restore Game to Before ...; 1; " +
                                  kRelieved + rest,
                              expected},
                         });
}

}  // namespace
}  // namespace tallyvane
