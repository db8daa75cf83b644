/*
 * Plays short scripts through a Scorer and compares what the views give for the resulting
 * ScoringState with text written out by hand. In the table tests a describe function folds a view
 * into one line, and ExpectViews runs it over pairs of script and text, each on a fresh game, so
 * no case depends on another. The history and long-name tests instead keep one Scorer and play on,
 * so there the order of the steps matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "scoring/view/field_view.h"
#include "scoring/view/history_view.h"
#include "scoring/view/prompt_view.h"
#include "scoring/view/roster_view.h"
#include "scoring/view/score_board_view.h"
#include "scoring/view/spray_chart.h"
#include "tests/support/scorer.h"

namespace tallyvane {
namespace {

struct Case {
    std::string script;
    std::string shown;
};

// The plain function pointer takes only lambdas without captures, so a describe function can
// depend on nothing but the state it is given. An empty script plays no step and shows the game as
// the Scorer's constructor leaves it.
void ExpectViews(std::string (*describe)(const ScoringState&), std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        Scorer scorer;
        EXPECT_EQ(describe(scorer.Play(each.script).State()), each.shown) << "after: " << each.script;
    }
}

// Leaves V1 on second, V2 on first and V3 at bat: the second walk forces V1 along. The separator
// at the end lets a case append its own steps directly.
const std::string kTwoOn = "start; walk; up; walk; up; ";

TEST(View, PromptAndList) {
    const auto describe = [](const ScoringState& state) {
        const PromptView view = ShowMessage(state);
        // The markers in round brackets appear only while the view offers that choice, and the
        // square brackets are printed even for an empty list, so a case also proves that nothing
        // is listed.
        return fmt::format("{}{}{}{} [{}]", view.promptText, view.offersDone ? " (Done)" : "",
                           view.offersOut ? " (Out)" : "", view.outFielderText, fmt::join(view.rows, "|"));
    };
    // In the ground-out case the undo takes back only the 2B, so SS and then 1B read 6-3. With two
    // on, a single asks about the lead runner first; "home" answers for the one from 2nd, and only
    // then does the question about the one from 1st come up.
    ExpectViews(describe,
                {
                    {"", "Tap Screen to Set Fielders []"},
                    {"field", " []"},
                    {"field; Auto Fill; Yes; fielders done", "Select Batter Button []"},
                    {"start; home", " [HomeRun|InsideParkHomeRun]"},
                    {"start; first; Single", "Where was ball hit? []"},
                    {"start; first; AssistWithError", "Select Fielder with Assist []"},
                    {"start; first; AssistWithError; SS", "Select Fielder for Error []"},
                    {"start; out; GroundOut; SS; 2B; undo; 1B", "Select Out Fielders (Done)6-3 []"},
                    {"start; walk; up; runner 1; CaughtStealing; C; SS", "Select Out Fielders (Done)2-6 []"},
                    {"start; SS; Swap Fielder", "Select other Fielder to Swap []"},
                    {kTwoOn + "single", "Runner from 2nd goes to? (Out) []"},
                    {kTwoOn + "single; home", "Runner from 1st goes to? (Out) []"},
                    {kTwoOn + "out; DoublePlay", "Select Multi-Out Runner [#1, V1 from 2nd|#2, V2 from 1st]"},
                    {"start; hold undo; 3; hold undo; 2", " [Top of the 1st Inning, 1st AtBat]"},
                });
}

TEST(View, RosterTitleAndTools) {
    const auto describe = [](const ScoringState& state) {
        const RosterView view = DrawRoster(state);
        // The number in round brackets is how many rows the roster lists, so a player wrongly
        // listed or left out changes the text even when the title is right.
        return fmt::format("{} ({}){}{}{}", view.rosterTitle, view.rows.size(),
                           view.fielderToolbar ? " fielders" : "", view.offersEndOfLineup ? " end" : "",
                           view.nextBatterIsDH ? " DH" : "");
    };
    // A plain start has no roster open, which gives an empty title and 0 rows. After kTwoOn,
    // "runner 1" is the one on first, V2, and "runner 2" is V1, as the titles for the pinch and
    // courtesy runner show.
    ExpectViews(describe,
                {
                    {"start", " (0)"},
                    {"field; H1; >>", "Select FirstBase (15) fielders"},
                    {"start; next; DH ?", "Select Batter 2 (14) end DH"},
                    {"start; CF; Sub Fielder", "Select New CenterField (6)"},
                    {"start; up; batter; Substitute Batter", "Select New Batter 2_ for #2, V2 (13)"},
                    {"start; batter; Pinch Hitter", "Select Pinch Hitter for Batter 1_ for #1, V1 (14)"},
                    {kTwoOn + "runner 1; Pinch Runner", "Select Pinch Runner for #2, V2 (12)"},
                    {kTwoOn + "runner 2; Courtesy Runner", "Select Courtesy Runner for #1, V1 (12)"},
                    {"start; DH; 1", "Select Designated Hitter for Hosts (1)"},
                });
}

TEST(View, BatterPitcherOutsAndRunners) {
    const auto describe = [](const ScoringState& state) {
        const FieldView view = DrawCurrentAtBat(state);
        std::string text =
            fmt::format("{} | {} | {} | {}", view.batter, view.pitcher, view.pitchCounts, view.outs);
        // There is a pair of brackets for each base, empty when nobody stands there. The star
        // marks the runner who is the batter of the at-bat on show.
        for (const RunnerView& runner : view.runners)
            text += fmt::format(" [{}{}]", runner.label.text, runner.isBatter ? "*" : "");
        return text;
    };
    // The pitch counts add up over the pitcher's at-bats: in the first case with two on, two walks
    // of 4 balls and a strikeout of 3 strikes make PC 11, TS 3 and TB 8. A reliever starts from
    // nothing, so after H1's ball and H10's strike the line for H10 reads PC 1.
    ExpectViews(
        describe,
        {
            {"", "Batter ??? | Pitcher: #? Pitcher | PC: 0, Ks: 0, BBs: 0, TS: 0, TB: 0 | 0 [] [] []"},
            // An earlier at-bat shows the runners where they stand now.
            {kTwoOn + "K; prev; prev",
             "1_ #1,V1 | Pitcher: #1 H1 | PC: 11, Ks: 1, BBs: 2, TS: 3, TB: 8 | 1 [#2 V2] [#1 V1*] []"},
            // Undo has sent V1 back to first, where V2 stands: V1 is the lead runner there.
            {"start; single; up; single; second; prev; undo",
             "1_ #1,V1 | Pitcher: #1 H1 | PC: 2, Ks: 0, BBs: 0, TS: 2, TB: 0 | 0 [#1 V1*] [] []"},
            {"start; K; up; K; up; K; next; No; V4; K",
             "4_ #4, V4 | Pitcher: #1 H1 | PC: 12, Ks: 4, BBs: 0, TS: 12, TB: 0 | 3 [] [] []"},
            {"start; ball; P; Sub Fielder; H10; strike",
             "1_ #1, V1 | Pitcher: #10 H10 | PC: 1, Ks: 0, BBs: 0, TS: 1, TB: 0 | 0 [] [] []"},
            // A reliever who came in at 3-0 has the pitch but not the walk, one who came in at 1-2 has both.
            {"start; ball; ball; ball; P; Sub Fielder; H10; ball",
             "1_ #1, V1 | Pitcher: #10 H10 | PC: 1, Ks: 0, BBs: 0, TS: 0, TB: 1 | 0 [#1 V1*] [] []"},
            {"start; ball; strike; strike; P; Sub Fielder; H10; ball; ball; ball",
             "1_ #1, V1 | Pitcher: #10 H10 | PC: 3, Ks: 0, BBs: 1, TS: 0, TB: 3 | 0 [#1 V1*] [] []"},
            {"start; out; BuntFoul; C; done",
             "1_ #1, V1 | Pitcher: #1 H1 | PC: 3, Ks: 1, BBs: 0, TS: 3, TB: 0 | 1 [] [] []"},
        });
}

TEST(View, LineScore) {
    const auto describe = [](const ScoringState& state) {
        std::string text;
        for (const ScoreColumn& column : DrawScoreBoard(state).columns) {
            // A star follows the score of the half inning on show, the visitors' before the slash
            // and the hosts' after it.
            text += fmt::format("{}:{}{}/{}{} ", column.header, column.visitor,
                                column.visitorOnShow ? "*" : "", column.home, column.homeOnShow ? "*" : "");
        }
        return text;
    };
    // In the top a homer gives the visitors 1 run and 1 hit, and E6 is an error for the hosts, who
    // are in the field. Two homers in the bottom give the hosts 2 and 2. The last "side out" ends
    // with "up", which opens the top of the 2nd.
    const std::string inning = "start; homer; up; E6; up; side out; homer; up; homer; up; side out";
    // Deleting the half just opened takes column 2 away and puts the bottom of the 1st back on
    // show, with the totals unchanged.
    ExpectViews(describe, {
                              {inning, "1:1/2 2:0*/0 R:1/2 H:1/2 E:0/1 "},
                              {inning + "; delete; Yes", "1:1/2* R:1/2 H:1/2 E:0/1 "},
                          });
}

TEST(View, HistoryCards) {
    // Sums the cards up as their number and the places of the first and last, which is enough to
    // tell which end of a long history was cut. No cards give an empty string, since front() and
    // back() need at least one.
    const auto places = [](Scorer& scorer, HistoryOf subject) {
        const std::vector<HistoryCard> cards = DrawSmallAtBats(scorer.Game(), subject, scorer.rules).cards;
        if (cards.empty()) return std::string();
        return fmt::format("{} from {} to {}", cards.size(), cards.front().place, cards.back().place);
    };
    Scorer scorer;
    // A homer leaves no runner to be sent and makes no out, so the half inning can go on for as
    // many batters as a test wants.
    const auto batters = [&](int count) {
        for (int n = 0; n < count; ++n) scorer.Play("homer; up");
    };
    scorer.Play("start");
    batters(5);
    EXPECT_EQ(places(scorer, HistoryOf::HalfInning),
              "5 from Top of 1st, 1st At Bat to Top of 1st, 5th At Bat");
    // The sixth batter is up for the first time and has no earlier at-bat to show.
    EXPECT_EQ(places(scorer, HistoryOf::Batter), "");
    batters(3);
    // Eight at-bats are finished by now, and the half inning keeps the latest five of them, the
    // 4th to the 8th.
    EXPECT_EQ(places(scorer, HistoryOf::HalfInning),
              "5 from Top of 1st, 4th At Bat to Top of 1st, 8th At Bat");
    // The visitors' three outs are their at-bats 9 to 11, made by V9, V1 and V2, so V3 leads off
    // the 2nd. Nine batters later he is up again, with his 3rd place in the 1st inning and his 1st
    // in the 2nd behind him.
    scorer.Play("side out; side out");
    batters(9);
    EXPECT_EQ(places(scorer, HistoryOf::Batter), "2 from Top of 1st, 3rd At Bat to Top of 2nd, 1st At Bat");
    batters(45);
    // V3 comes up every ninth at-bat, so 45 more add the 10th, 19th, 28th, 37th and 46th of the
    // 2nd inning. Here the five cards are his earliest, ending at the 28th, unlike those of the
    // half inning.
    EXPECT_EQ(places(scorer, HistoryOf::Batter), "5 from Top of 1st, 3rd At Bat to Top of 2nd, 28th At Bat");
}

TEST(View, ALongNameTakesTouchesOnlyWhereItIsShown) {
    Scorer scorer;
    scorer.Play("start; SS; Rename Player; name Featherstonehaugh-Cholmondeley-Marjoribanks-Smythe 6");
    EXPECT_EQ(ShowMessage(scorer.Play("out; GroundOut; 2B").State()).outFielderText, "4");
    // Passed straight to Handle because the exact point matters; a step named SS would let the
    // Scorer choose the point on the label itself.
    Handle(scorer.State(), ScreenTouch{TouchPhase::Ended, {fieldLeft + 60, 144}});  // left of what is shown
    EXPECT_EQ(ShowMessage(scorer.State()).outFielderText, "4");
    // Twenty units further right the touch meets the name, and the shortstop joins the chain as 6.
    Handle(scorer.State(), ScreenTouch{TouchPhase::Ended, {fieldLeft + 80, 144}});
    EXPECT_EQ(ShowMessage(scorer.State()).outFielderText, "4-6");
}

// The chart opens on the batter and the pitcher on show.
TEST(View, SprayChartOfTheBatterOnShowAgainstThePitcherOnShow) {
    const auto describe = [](const ScoringState& state) {
        const SprayChart chart(state.currentGame);
        return fmt::format("{} {}: {}", chart.FilterLabel(SprayChart::Role::Batter),
                           chart.FilterLabel(SprayChart::Role::Pitcher), chart.Dots().size());
    };
    const std::string sub = "P; Sub Fielder; H10; ";
    // The dot count shows whether the single is credited to the pitcher on show. H10 gets it when
    // he came in before any pitch to V3, but not when one ball had already been thrown. A stolen
    // base between two pitching changes is no pitch and does not alter this.
    ExpectViews(describe, {
                              {kTwoOn + sub + "single", "#3, V3 #10, H10: 1"},
                              {kTwoOn + "ball; " + sub + "single", "#3, V3 #10, H10: 0"},
                              // Those who were relieved before the first pitch threw none to the batter.
                              {kTwoOn + "runner 2; StolenBase; " + sub + "single", "#3, V3 #10, H10: 1"},
                              {kTwoOn + "runner 2; StolenBase; " + sub + "runner 3; StolenBase; " +
                                   "P; Sub Fielder; H11; single",
                               "#3, V3 #11, H11: 1"},
                              {kTwoOn + "runner 2; StolenBase; " + sub + "ball; P; Sub Fielder; H11; single",
                               "#3, V3 #11, H11: 0"},
                          });
}

}  // namespace
}  // namespace tallyvane
