#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/line_score.h"
#include "core/statistics/parse_game.h"
#include "tests/scoring/cases.h"

namespace tallyvane {
namespace {

TeamGameStats StatisticsOf(Scorer& scorer, Side side) {
    ComputeRHELOB(scorer.Game(), scorer.rules);
    return ParseGame(scorer.Game(), side, scorer.rules);
}

// "H1 1/1 H10 2/1": the runs and earned runs of each pitcher of the hosts.
std::string RunsAllowed(Scorer& scorer) {
    std::vector<std::string> pitchers;
    for (const PitcherStatsRecord& pitcher : StatisticsOf(scorer, Side::HOME).PitcherStats) {
        pitchers.push_back(
            fmt::format("{} {}/{}", pitcher.PlayerName.Text(), pitcher.RunsAllowed, pitcher.EarnedRuns));
    }
    return fmt::format("{}", fmt::join(pitchers, " "));
}

// "V1 1/1/1 V10 0/0/0": the plate appearances, official at-bats and strikeouts of the leadoff batter, of
// those who came in for him, and of Ace.
std::string TurnsAtBat(Scorer& scorer) {
    const std::set<std::string> watched{"V1", "V10", "V11", "Ace"};
    std::vector<std::string> batters;
    for (const GeneralStatsRecord& batter : StatisticsOf(scorer, Side::VISITOR).GeneralStats) {
        if (!watched.contains(batter.PlayerName.Text())) continue;
        batters.push_back(fmt::format("{} {}/{}/{}", batter.PlayerName.Text(), batter.PlateAppearances,
                                      batter.OfficialAtBats,
                                      batter.StrikeOutsSwinging + batter.StrikeOutsLooking));
    }
    return fmt::format("{}", fmt::join(batters, " "));
}

// "H1 1/1/0 V1 0": the batters faced, first-pitch strikes and first-pitch balls of each pitcher of the hosts,
// and the plate appearances of the leadoff batter.
std::string BattersFaced(Scorer& scorer) {
    std::vector<std::string> figures;
    for (const PitcherStatsRecord& pitcher : StatisticsOf(scorer, Side::HOME).PitcherStats) {
        figures.push_back(fmt::format("{} {}/{}/{}", pitcher.PlayerName.Text(), pitcher.BattersFaced,
                                      pitcher.FirstPitchStrikes, pitcher.FirstPitchBalls));
    }
    for (const GeneralStatsRecord& batter : StatisticsOf(scorer, Side::VISITOR).GeneralStats) {
        if (batter.PlayerName.Text() == "V1")
            figures.push_back(fmt::format("V1 {}", batter.PlateAppearances));
    }
    return fmt::format("{}", fmt::join(figures, " "));
}

TEST(BattersFaced, LeaveOutARunnerWhomTheTieBreakerRulePutsOnSecond) {
    const std::string placed = "second; TieBreakerRule; field; ";
    ExpectCases(BattersFaced, {
                                  {"single", "H1 1/1/0 V1 1"},
                                  {"walk", "H1 1/0/1 V1 1"},
                                  {placed + "up; K", "H1 1/1/0 V1 0"},
                                  {placed + "up; walk", "H1 1/0/1 V1 0"},
                                  {placed + "up; P; Sub Fielder; H10; single", "H1 0/0/0 H10 1/1/0 V1 0"},
                              });
}

TEST(BattersFaced, GoWithAWalkOnlyWhereTheRelieverCameInOnACountForTheBatter) {
    const std::string relieved = "P; Sub Fielder; H10; ";
    ExpectCases(BattersFaced, {
                                  {"ball; ball; " + relieved + "walk", "H1 1/0/1 H10 0/0/1 V1 1"},
                                  {"ball; " + relieved + "walk", "H1 0/0/1 H10 1/0/1 V1 1"},
                                  {"ball; ball; ball; walk; up; " + relieved, "H1 1/0/1 H10 0/0/0 V1 1"},
                                  // A change while the play is on show leaves the batter to the one who
                                  // pitched to him.
                                  {"ball; ball; ball; walk; " + relieved, "H1 1/0/1 V1 1"},
                                  {"ball; ball; ball; single; " + relieved, "H1 1/0/1 V1 1"},
                              });
}

TEST(RunsAllowed, GoToEachPitcherForAsManyRunnersAsHeLeftOnBase) {
    const std::string relieved = "P; Sub Fielder; H10; ";
    const std::string forcedAtSecond = "first; FieldersChoice; field; runner out; ForcedOut; SS; 2B; done; ";
    const std::string forcedAtThird =
        "first; FieldersChoice; field; runner out; ForcedOut; 3B; done; second; ";
    ExpectCases(
        RunsAllowed,
        {
            {"single; up; " + relieved + "homer", "H1 1/1 H10 1/1"},
            {"walk; " + relieved + "up; homer", "H1 1/1 H10 1/1"},
            // The batter who forces out the runner on first runs on in his place.
            {"single; up; " + relieved + forcedAtSecond + "up; homer", "H1 1/1 H10 1/1"},
            {"single; up; " + relieved + forcedAtSecond + "up; E6; home", "H1 1/0 H10 0/0"},
            {"single; up; " + relieved + "single; runner out; TaggedOut; RF; 3B; done; up; homer",
             "H1 1/1 H10 1/1"},
            // A runner put out at third or at home hands his charge to the lead runner who remains.
            {"walk; up; " + relieved + "walk; up; " + forcedAtThird + "up; homer", "H1 1/1 H10 2/2"},
            {"walk; up; walk; up; " + relieved +
                 "walk; up; first; FieldersChoice; field; runner out; ForcedOut; C; done; third; second; up; "
                 "homer",
             "H1 2/2 H10 2/2"},
            {"double; up; " + relieved + "walk; up; out; DoublePlay; 1; second; up; homer", "H1 1/1 H10 1/1"},
            {"walk; up; " + relieved + "walk; up; P; Sub Fielder; H11; " + forcedAtThird + "up; " +
                 forcedAtThird + "up; homer",
             "H1 1/1 H10 1/1 H11 1/1"},
            // A force entered before the batter's result is his play all the same.
            {"single; up; " + relieved +
                 "runner 1; Other Out; ForcedOut; SS; 2B; done; first; FieldersChoice; field; up; homer",
             "H1 1/1 H10 1/1"},
            // Caught stealing or picked off, or put out while the batter is still up, he takes it with him.
            {"single; up; " + relieved +
                 "runner 1; Other Out; TaggedOut; C; SS; done; reopen; walk; up; homer",
             "H1 0/0 H10 2/2"},
            {"single; up; " + relieved + "runner 1; Other Out; OverRanBase; single; up; homer",
             "H1 0/0 H10 2/2"},
            {"walk; up; " + relieved +
                 "walk; up; runner 2; Other Out; TaggedOut; C; 3B; done; first; K; up; homer",
             "H1 0/0 H10 2/2"},
            {"single; up; " + relieved + "single; second; up; runner 2; PickedOff; P; SS; done; first; homer",
             "H1 0/0 H10 2/2"},
            {"single; up; " + relieved + forcedAtSecond + "up; runner 1; CaughtStealing; C; SS; done; homer",
             "H1 0/0 H10 1/1"},
            // The runner placed on second is his who pitches first after he was placed. His run is unearned.
            {"second; TieBreakerRule; field; up; " + relieved + "homer", "H1 0/0 H10 2/1"},
            {"second; TieBreakerRule; field; up; ball; " + relieved + "homer", "H1 1/0 H10 1/1"},
            {"second; TieBreakerRule; field; " + relieved + "up; homer", "H1 0/0 H10 2/1"},
            {"second; TieBreakerRule; field; up; runner 2; WildPitch; " + relieved + "runner 3; WildPitch",
             "H1 1/0 H10 0/0"},
        });
}

TEST(RunsAllowed, AreEarnedByTheInningWithoutItsErrorsThoughNotByErrorsBeforeTheReliever) {
    const std::string relieved = "P; Sub Fielder; H10; ";
    ExpectCases(
        RunsAllowed,
        {
            {"K; up; K; up; E6; up; homer", "H1 2/0"},
            {"K; up; K; up; E6; up; " + relieved + "homer", "H1 1/0 H10 1/1"},
            {"K; up; E6; up; single; up; " + relieved + "K; up; homer", "H1 2/0 H10 1/1"},
            {"K; up; K; up; single; up; runner 1; Other Advance; CaughtStealingWithError; SS; Bobble; " +
                 relieved + "homer",
             "H1 1/0 H10 1/1"},
            {"K; up; K; up; single; up; " + relieved +
                 "runner 1; Other Advance; CaughtStealingWithError; SS; Bobble; homer",
             "H1 1/0 H10 1/0"},
        });
}

// "V3 1": the runs batted in of each batter of the visitors who has any.
std::string BattedIn(Scorer& scorer) {
    std::vector<std::string> batters;
    for (const GeneralStatsRecord& batter : StatisticsOf(scorer, Side::VISITOR).GeneralStats) {
        if (batter.RBIs > 0) batters.push_back(fmt::format("{} {}", batter.PlayerName.Text(), batter.RBIs));
    }
    return fmt::format("{}", fmt::join(batters, " "));
}

TEST(RunsBattedIn, AreNoneOnAGroundBallDoublePlayWhateverTheScorerCounts) {
    const std::string corners = "triple; up; single; third; up; ";
    const std::string gdp = "out; GroundedIntoDoublePlay; 2; SS; 2B; 1B; done; field; home";
    ExpectCases(BattedIn, {
                              {corners + gdp, ""},
                              {corners + gdp + "; RBI; Yes; RBI; Yes; RBI; Yes; RBI; Yes", ""},
                              {corners + "out; DoublePlay; 2; SS; 2B; 1B; done; field; home", "V3 1"},
                          });
}

TEST(TurnsAtBat, LeaveTheStrikeoutThatASubstituteCompletesToTheBatterWhoLeftWithTwoStrikes) {
    const std::string twoStrikes = "strike; strike; batter; Pinch Hitter; V10; ";
    ExpectCases(TurnsAtBat,
                {
                    {twoStrikes + "K", "V10 0/0/0 V1 1/1/1"},
                    {"strike; strike; batter; Substitute Batter; V10; foul; K", "V10 0/0/0 V1 1/1/1"},
                    {twoStrikes + "first; DroppedThirdStrikeWildPitch", "V10 0/0/0 V1 1/1/1"},
                    {twoStrikes + "reopen; K", "V10 0/0/0 V1 1/1/1"},
                    {twoStrikes + "walk", "V10 1/0/0 V1 0/0/0"},
                    {twoStrikes + "single", "V10 1/1/0 V1 0/0/0"},
                    {"strike; batter; Pinch Hitter; V10; K", "V10 1/1/1"},
                    // The first of two is charged, as long as he left with two strikes.
                    {twoStrikes + "batter; Pinch Hitter; V11; K", "V11 0/0/0 V1 1/1/1"},
                    {"strike; batter; Pinch Hitter; V10; strike; batter; Pinch Hitter; V11; K",
                     "V11 0/0/0 V10 1/1/1"},
                    {twoStrikes + "undo; strike; K", "V10 1/1/1"},
                    // Taking back the third strike leaves him who left with two strikes as he was.
                    {twoStrikes + "strike; undo; strike", "V10 0/0/0 V1 1/1/1"},
                    {twoStrikes + "K; undo; K", "V10 0/0/0 V1 1/1/1"},
                    {twoStrikes + "out; BuntFoul; C; done; undo; K", "V10 0/0/0 V1 1/1/1"},
                    {twoStrikes + "K; undo; undo; strike; K", "V10 1/1/1"},
                    {twoStrikes + "K; up; K; up; K; up; P; Rename Player; name Ace 1", "V10 0/0/0 Ace 1/1/1"},
                    {kThreeInnings + twoStrikes + "K; delete; Yes; up; K", "V1 2/2/2"},
                });
}

// "H1 2/0 H10 1/1": the outs and pickoff throws to first of each pitcher of the hosts, by name.
std::string OutsAndPickoffThrows(Scorer& scorer) {
    std::vector<std::string> pitchers;
    for (const PitcherStatsRecord& pitcher : StatisticsOf(scorer, Side::HOME).PitcherStats) {
        pitchers.push_back(fmt::format("{} {}/{}", pitcher.PlayerName.Text(), pitcher.InningsPitched,
                                       pitcher.PickOffAttsFirst));
    }
    std::ranges::sort(pitchers);
    return fmt::format("{}", fmt::join(pitchers, " "));
}

TEST(InningsPitched, GiveAnOutOnTheBasesToTheOneWhoWasPitchingThoughTheLastAtBatIsDropped) {
    const std::string twoOut = "single; up; K; up; K; up; ";
    const auto sub = [](int n) { return fmt::format("P; Sub Fielder; H{}; ", n); };
    const std::string pickedOff = "runner 1; PickedOff; P; 1B; done; next; Yes";
    ExpectCases(
        OutsAndPickoffThrows,
        {
            {twoOut + pickedOff, "H1 3/1"},
            {twoOut + sub(10) + pickedOff, "H1 2/0 H10 1/1"},
            {twoOut + "runner 1; Pick Off Att Pitcher; " + sub(10) + pickedOff, "H1 2/1 H10 1/1"},
            {twoOut + sub(10) + "runner 1; Pick Off Att Pitcher; " + sub(11) + pickedOff,
             "H1 2/0 H10 0/1 H11 1/1"},
            {twoOut + sub(10) + sub(11) + "runner 1; Pick Off Att Pitcher; " + pickedOff, "H1 2/0 H11 1/2"},
            {twoOut + "runner 1; Pick Off Att Pitcher; " + sub(10) + "runner 1; Pick Off Att Pitcher; " +
                 sub(11) + pickedOff,
             "H1 2/1 H10 0/1 H11 1/1"},
            // The out is taken back, and the at-bat is made anew.
            {twoOut + sub(10) + "runner 1; Pick Off Att Pitcher; " + sub(11) + pickedOff +
                 "; delete; Yes; prev; prev; undo; next; next; next; K",
             "H1 2/0 H10 0/1 H11 1/0"},
        });
}

// "V1 1 V10 1": the innings played of the leadoff batter and of the one who came in for him.
std::string InningsPlayed(Scorer& scorer) {
    std::vector<std::string> batters;
    for (const GeneralStatsRecord& batter : StatisticsOf(scorer, Side::VISITOR).GeneralStats) {
        if (!IsOneOf(batter.PlayerName.Text(), "V1", "V10")) continue;
        batters.push_back(fmt::format("{} {}", batter.PlayerName.Text(), batter.InningsPlayed));
    }
    return fmt::format("{}", fmt::join(batters, " "));
}

TEST(InningsPlayed, CountTheInningOfABatterWhoLeftWithTwoStrikes) {
    ExpectCases(InningsPlayed, {
                                   {"strike; strike; batter; Pinch Hitter; V10; K", "V10 1 V1 1"},
                                   {"strike; strike; batter; Pinch Hitter; V10; single", "V10 1 V1 1"},
                               });
}

}  // namespace
}  // namespace tallyvane
