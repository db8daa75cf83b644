/*
 * Checks the statistics that ParseGame draws from a game for the batters, pitchers and fielders of
 * one side. A GameBuilder plays a short scene, such as a steal or a change of pitchers, by filling
 * the same records that scoring fills, and the tests compare a few counters of the players
 * involved. Much of it is about who gets an event when the pitcher, catcher or runner changes in
 * the middle of an at-bat. Batters are read from the side at bat and pitchers from the other side,
 * so one scene is often parsed for both. Some scenes edit the records by hand afterwards to look
 * like older or corrected games.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/line_score.h"
#include "core/statistics/parse_game.h"
#include "tests/support/game_builder.h"

namespace tallyvane {
namespace {

using enum BATTER_ON_BASE;
using enum PLAYER_OUT;
using enum RUNNER_ADVANCE;
using enum Side;
using testing::ElementsAre;
using Player = GeneralStatsRecord;
using Pitcher = PitcherStatsRecord;
using Fielder = FielderStatsRecord;

const PlayerId kReliever{"Relief", 20};
const PlayerId kCloser{"Closer", 21};
const PlayerId kBackup{"Backup", 22};

// A game of one at-bat, which ends in the way on base, the out, or both.
GameBuilder OneAtBat(BATTER_ON_BASE way, PLAYER_OUT out) {
    GameBuilder builder;
    builder.Up();
    if (way != NotOnBase) builder.Reaches(way);
    if (out != NotOut) builder.Out(out);
    return builder;
}

// The fixture is itself a builder, so tests call Up, Out and the like directly and may edit game
// between checks. H1 pitches and H2 catches for the home side, V1 and V2 for the visitors, and V1
// also bats first. Numbers passed to Advances, Out and AtBat count the at-bats of the current half
// from 1 and so name the runner who came from that at-bat; without one, the latest at-bat is
// meant.
class Statistics : public testing::Test, protected GameBuilder {
protected:
    TeamGameStats Of(Side side) {
        // The totals stored in each half must be fresh before parsing, as tests add plays between
        // calls. Each call parses the whole game again, so no figure is carried over.
        ComputeRHELOB(game, rules);
        return ParseGame(game, side, rules);
    }

    template <class Record>
    static Record Named(const std::vector<Record>& records, const char* name) {
        // Looks at the name alone and takes the first match. Where two players share a name, a
        // test has to go through the records itself.
        const auto found = std::ranges::find(records, NumberOrText(name), &Record::PlayerName);
        if (found != records.end()) return *found;
        ADD_FAILURE() << "no record of " << name;
        // The failure is already noted, so an empty record lets the remaining checks run instead
        // of ending the test.
        return {};
    }

    Player PlayerOf(Side side, const char* name) { return Named(Of(side).GeneralStats, name); }
    Pitcher PitcherOf(Side side, const char* name) { return Named(Of(side).PitcherStats, name); }
    Fielder FielderOf(Side side, const char* name) { return Named(Of(side).FielderStats, name); }

    LeagueOptions rules;
};

template <class Record, class... Members>
auto Figures(const Record& record, Members... members) {
    // Reads the members in the order given. They must share one type, as the type of the vector is
    // deduced from its elements.
    return std::vector{record.*members...};
}

TEST(BattingStatistics, EachResultRaisesItsCountersForBatterAndPitcher) {
    struct Case {
        BATTER_ON_BASE way;
        PLAYER_OUT out;
        int atBats, hits, strikeOuts, pitches;
        // The one counter, besides the common ones, that this result has to raise to 1.
        int Player::*own;
    };
    // No pitches are entered, so the last number before the counter is what the result itself
    // adds. An intentional walk, an awarded base, a called third strike and a foul bunt add 0; a
    // ball in play adds 1. The triple with an out stays a hit, though the batter was then tagged.
    for (const Case& c : std::vector<Case>{
             {Bunt, NotOut, 1, 1, 0, 1, &Player::Singles},
             {GroundRuleDouble, NotOut, 1, 1, 0, 1, &Player::Doubles},
             {Triple, TaggedOut, 1, 1, 0, 1, &Player::Triples},
             {InsideParkHomeRun, NotOut, 1, 1, 0, 1, &Player::HomeRuns},
             {IntentionalWalk, NotOut, 0, 0, 0, 0, &Player::Walks},
             {HitByPitch, NotOut, 0, 0, 0, 1, &Player::HitByPitch},
             {Interference, NotOut, 0, 0, 0, 1, &Player::OtherFielderInterference},
             {AwardedBase, NotOut, 1, 0, 0, 0, &Player::LeftOnBase},
             {AssistWithError, NotOut, 1, 0, 0, 1, &Player::ReachedOnError},
             {SacrificeWithError, NotOut, 0, 0, 0, 1, &Player::Sacrifice},
             {SacrificeFieldersChoice, NotOut, 0, 0, 0, 1, &Player::Sacrifice},
             {SacHitError, NotOut, 0, 0, 0, 1, &Player::SacrificeBunts},
             {SacFlyError, NotOut, 0, 0, 0, 1, &Player::SacrificeFlies},
             {DroppedThirdStrikeWildPitch, ForcedOut, 1, 0, 1, 1, &Player::DTSWP},
             {NotOnBase, SacrificeBunt, 0, 0, 0, 1, &Player::SacrificeBunts},
             {NotOnBase, SacFlyDoublePlay, 1, 0, 0, 1, &Player::SacFlyDoublePlay},
             {NotOnBase, StrikeOutLooking, 1, 0, 1, 0, &Player::StrikeOutsLooking},
             {NotOnBase, BuntFoul, 1, 0, 1, 0, &Player::BuntFoul2Strikes},
             {NotOnBase, DroppedThird, 1, 0, 1, 1, &Player::DroppedThirdStrikeOutFB},
         }) {
        SCOPED_TRACE(std::string(NameOf(c.way)) + " " + std::string(NameOf(c.out)));
        const GameBuilder builder = OneAtBat(c.way, c.out);

        const Player batter = ParseGame(builder.game, VISITOR, {}).GeneralStats.at(0);
        EXPECT_THAT(Figures(batter, &Player::PlateAppearances, &Player::OfficialAtBats, &Player::Hits, c.own),
                    ElementsAre(1, c.atBats, c.hits, 1));
        EXPECT_EQ(batter.StrikeOutsSwinging + batter.StrikeOutsLooking, c.strikeOuts);
        // InningsPitched counts outs and not innings, so one out gives 1. The same holds for
        // TimePlayed in the fielding tests.
        EXPECT_THAT(Figures(ParseGame(builder.game, HOME, {}).PitcherStats.at(0), &Pitcher::BattersFaced,
                            &Pitcher::OfficialAtBatsAllowed, &Pitcher::HitsAllowed, &Pitcher::StrikeOuts,
                            &Pitcher::PitchCount, &Pitcher::InningsPitched),
                    ElementsAre(1, c.atBats, c.hits, c.strikeOuts, c.pitches, c.out == NotOut ? 0 : 1));
    }
}

TEST(BattingStatistics, ASacrificeCountsAgainstThePitcherAsItCountsForTheBatter) {
    // Sacrifices of other kinds than flies, then flies.
    struct Case {
        BATTER_ON_BASE way;
        PLAYER_OUT out;
        int others, flies;
    };
    // In the last row the batter reaches on a sacrifice and is forced out later. It must still
    // count once, not once for the way on base and again for the out.
    for (const Case& c : std::vector<Case>{
             {SacrificeWithError, NotOut, 1, 0},
             {SacrificeFieldersChoice, NotOut, 1, 0},
             {SacHitError, NotOut, 1, 0},
             {SacFlyError, NotOut, 0, 1},
             {NotOnBase, Sacrifice, 1, 0},
             {NotOnBase, SacrificeBunt, 1, 0},
             {NotOnBase, SacrificeFly, 0, 1},
             {SacHitError, ForcedOut, 1, 0},
         }) {
        SCOPED_TRACE(std::string(NameOf(c.way)) + " " + std::string(NameOf(c.out)));
        const GameBuilder builder = OneAtBat(c.way, c.out);

        const Player batter = ParseGame(builder.game, VISITOR, {}).GeneralStats.at(0);
        // The batter has separate counters for sacrifices and sacrifice bunts, which the pitcher's
        // SacrificeBunts takes together, so the batter's two are added before comparing.
        EXPECT_THAT(std::vector({batter.Sacrifice + batter.SacrificeBunts, batter.SacrificeFlies}),
                    ElementsAre(c.others, c.flies));
        EXPECT_THAT(Figures(ParseGame(builder.game, HOME, {}).PitcherStats.at(0), &Pitcher::SacrificeBunts,
                            &Pitcher::SacrificeFlies),
                    ElementsAre(c.others, c.flies));
    }
}

TEST_F(Statistics, APinchRunnerGetsWhatHappensOnTheBasesAndOnlyTheInningThatHeEntered) {
    Up().Reaches(Single).Up().PinchRunner(1, {"Speedy", 30});
    // Speedy runs for V1 and takes second, third and home on these three legs: two steals, two
    // attempts and the run are his, while the hit stays with V1.
    Advances(1, StolenBase).Advances(1, DoubleSteal).Advances(1, WildPitch);
    // Two more halves are opened after the one in which Speedy ran, and his InningsPlayed must
    // still be 1.
    Substitute(VISITOR, 1, kReliever).NextHalf().NextHalf();

    const auto line = [&](const char* name) {
        return Figures(PlayerOf(VISITOR, name), &Player::Hits, &Player::Stole2nd, &Player::Stole3rd,
                       &Player::StolenBaseAttempts, &Player::Runs, &Player::InningsPlayed);
    };
    EXPECT_THAT(line("V1"), ElementsAre(1, 0, 0, 0, 0, 1));
    EXPECT_THAT(line("Speedy"), ElementsAre(0, 1, 1, 2, 1, 1));
    EXPECT_THAT(PlayerOf(VISITOR, "Speedy").Positions, ElementsAre(POSITION::PinchRunner));
    EXPECT_EQ(PitcherOf(HOME, "H1").StolenBasesPitcher, 1) << "a double steal is not held against him";
}

TEST_F(Statistics, ARunnerSafeOnAnErrorWasStillCaughtStealing) {
    // V1 is safe at second through an error on the first attempt and out at third on the next.
    // Both count as caught stealing, which makes two attempts without a stolen base.
    Up().Reaches(Single).Up("b").Advances(1, CaughtStealingWithError).Out(CaughtStealing, {2, 5}, 1);
    EXPECT_THAT(Figures(PlayerOf(VISITOR, "V1"), &Player::CaughtStealing2nd, &Player::CaughtStealing3rd,
                        &Player::StolenBaseAttempts, &Player::LeftOnBase),
                ElementsAre(1, 1, 2, 0));
    // V2 was still at bat, with one ball, when the runner was put out. He has no plate appearance
    // and was not left on base.
    EXPECT_THAT(Figures(PlayerOf(VISITOR, "V2"), &Player::PlateAppearances, &Player::LeftOnBase),
                ElementsAre(0, 0));
}

TEST_F(Statistics, ARunnerWhoWasSentBackStoleNothingFromTheBattery) {
    // The leg of the steal stays in the record while the highest base goes back to first, so
    // counting legs alone would charge the battery with a steal that no longer stands.
    Up().Reaches(Single).Up().Advances(1, StolenBase).AtBat(1).HighestSafeBase = 1;
    EXPECT_EQ(PitcherOf(HOME, "H1").StolenBasesPitcher, 0);
    EXPECT_EQ(FielderOf(HOME, "H2").StolenBasesAgainst, 0);
}

TEST_F(Statistics, ARelieverGetsTheEventsOfInheritedRunnersButNotTheirRuns) {
    // V1 and V2 get on base against H1. The reliever then gets a fly out, and the closer is
    // pitching when V1 moves up on the wild pitch and scores on the balk, and when V2 steals
    // second and is picked off there.
    Up().Reaches(Double, 2).Up().Reaches(Single);
    Up().Substitute(HOME, 1, kReliever).Out(FlyOut, {8});
    Up().Substitute(HOME, 1, kCloser).Pitches("b").Log(ACTIONS::aPickoffThrowFirst, 2);
    Advances(1, WildPitch).Advances(1, BalkRunner).Advances(2, StolenBase).Out(PickedOff, {1, 6}, 2);

    const auto line = [](const Pitcher& pitcher) {
        return Figures(pitcher, &Pitcher::GamesStarted, &Pitcher::EarnedRuns, &Pitcher::InningsPitched,
                       &Pitcher::WildPitches, &Pitcher::Balks, &Pitcher::StolenBasesPitcher,
                       &Pitcher::PickOffAttsFirst, &Pitcher::PickOffsSecond);
    };
    const std::vector<Pitcher> pitchers = Of(HOME).PitcherStats;
    ASSERT_EQ(pitchers.size(), 3);
    // V1 reached base against H1, so his run is charged to H1, though H1 left two pitchers
    // earlier. The closer has the steal, the wild pitch, the balk and the pickoff, but no run.
    EXPECT_THAT(line(pitchers[0]), ElementsAre(1, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(line(pitchers[1]), ElementsAre(0, 0, 1, 0, 0, 0, 0, 0));
    EXPECT_THAT(line(pitchers[2]), ElementsAre(0, 0, 1, 1, 1, 1, 1, 1));
}

TEST_F(Statistics, AnOutDuringADroppedAtBatGoesToThoseWhoWereInTheFieldThen) {
    Up().Reaches(Single).Up().Substitute(HOME, 1, kReliever).Out(PopOut, {4});
    Up().Out(PickedOff, {1, 3}, 1);
    // The batter did not finish, so his at-bat goes, and with it the batter during whose turn V1
    // was picked off. The out is recorded with V1's own at-bat, and the reliever must still get
    // it: one pop-up and one pickoff make 2.
    Half().AtBats.pop_back();
    EXPECT_EQ(PitcherOf(HOME, "Relief").InningsPitched, 2);
    EXPECT_EQ(FielderOf(HOME, "Relief").TimePlayed, 2);
}

TEST_F(Statistics, ARelieverWhoMakesTheLastOutBeforeHisFirstPitchHasItThoughHisAtBatIsDropped) {
    Up().Reaches(Single).Up().Out(PopOut, {4}).Up().Out(PopOut, {4});
    Up().Substitute(HOME, 1, kReliever)
        .Substitute(HOME, 2, kBackup)
        .Log(ACTIONS::aCatcherPickoffAttemptFirst, 1);
    Out(PickedOff, {1, 3}, 1);
    // The dropped at-bat is the one in which both changes were made. What the reliever and the new
    // catcher did must be found from the records that remain, or H1 would get a third out.
    Half().AtBats.pop_back();

    EXPECT_EQ(PitcherOf(HOME, "H1").InningsPitched, 2);
    EXPECT_THAT(Figures(PitcherOf(HOME, "Relief"), &Pitcher::InningsPitched, &Pitcher::PickOffsFirst),
                ElementsAre(1, 1));
    EXPECT_EQ(FielderOf(HOME, "Relief").TimePlayed, 1);
    EXPECT_EQ(FielderOf(HOME, "Backup").PickOffAttsFirst, 1);
}

TEST_F(Statistics, ARunnersOutBeforeAChangeInADroppedAtBatStaysWithTheOneWhoPitchedBefore) {
    Up().Reaches(BaseOnBalls).Up().Reaches(BaseOnBalls).Up().Out(PopOut, {4});
    // One out falls on each side of the change within the same at-bat: the first runner is caught
    // under H1, the second picked off under the reliever.
    Up().Out(CaughtStealing, {2, 5}, 1).Substitute(HOME, 1, kReliever).Out(PickedOff, {1, 3}, 2);
    // As the at-bat is dropped at the end of the half.
    AtBat(1).Actions.back().PitchingSlot = 0;
    // An out without a slot falls to the pitcher who came in, while slot 0 above keeps the other
    // with H1. With the pop-up that makes 2 outs for H1 and 1 for the reliever.
    AtBat(2).Actions.back().PitchingSlot.reset();
    Half().AtBats.pop_back();

    EXPECT_EQ(PitcherOf(HOME, "H1").InningsPitched, 2);
    EXPECT_EQ(PitcherOf(HOME, "Relief").InningsPitched, 1);
}

TEST_F(Statistics, AChangeOfPitchersSplitsAnAtBat) {
    // The reliever finishes the first batter with a foul and a strike, then throws three balls to
    // the second before the closer adds the fourth.
    Up("ssb").Substitute(HOME, 1, kReliever).Pitches("fs").Out(StrikeOut);
    Up("bbb").Substitute(HOME, 1, kCloser).Pitches("b").Reaches(BaseOnBalls);
    const auto line = [&](const char* name) {
        return Figures(PitcherOf(HOME, name), &Pitcher::TotalStrikes, &Pitcher::TotalBalls,
                       &Pitcher::FirstPitchStrikes, &Pitcher::FirstPitchBalls, &Pitcher::BattersFaced,
                       &Pitcher::StrikeOuts, &Pitcher::Walks, &Pitcher::InningsPitched);
    };
    // The first pitch of each pitcher to a batter counts as a first pitch, even in the middle of
    // an at-bat: H1 and the reliever each have a first strike against the same batter. The batter
    // faced goes to the reliever, who struck him out.
    EXPECT_THAT(line("H1"), ElementsAre(2, 1, 1, 0, 0, 0, 0, 0));
    // The closer came in at 3-0, so the walk and the batter stay with the reliever.
    EXPECT_THAT(line("Relief"), ElementsAre(2, 3, 1, 1, 2, 1, 1, 1));
    EXPECT_THAT(line("Closer"), ElementsAre(0, 1, 0, 1, 0, 0, 0, 0));
}

TEST(WalkStatistics, AReliefPitcherWhoCameInOnACountForTheBatterLeavesTheWalkToTheOneBefore) {
    const struct {
        std::string_view before;  // the pitches before the change
        bool earlier;             // whether the walk, the batter and his run go to the pitcher before
        LeagueOptions rules;
    } cases[] = {
        {"bb", true},                          // 2-0
        {"bbs", true},                         // 2-1
        {"bbb", true},                         // 3-0
        {"bbbs", true},                        // 3-1
        {"sbsbb", true},                       // 3-2
        {"b", false},                          // 1-0
        {"bbss", false},                       // 2-2
        {"ss", false},                         // 0-2
        {"bbbss", true, {.BallsPerWalk = 5}},  // 3-2 with five balls to a walk
        {"bbs", false, {.BallsPerWalk = 5}},   // 2-1 with five
    };
    for (const auto& [before, earlier, rules] : cases) {
        SCOPED_TRACE(std::string(before) + " of " + std::to_string(rules.BallsPerWalk));
        GameBuilder builder;
        const auto balls = static_cast<int>(std::ranges::count(before, 'b'));
        builder.Up(before).Substitute(HOME, 1, kReliever);
        // The reliever throws just the balls that are still missing: 2 after "bb" with four balls
        // to a walk, 3 after "bbs" with five.
        builder.Pitches(std::string(static_cast<std::size_t>(rules.BallsPerWalk - balls), 'b'));
        builder.Reaches(BaseOnBalls);
        // The home run brings in the walked batter over three legs, so his run shows which pitcher
        // he was charged to.
        builder.Up().Reaches(HomeRun, 4).Advances(1, BattedForward).Advances(1, BattedForward);
        builder.Advances(1, BattedForward);

        const std::vector<Pitcher> pitchers = ParseGame(builder.game, HOME, rules).PitcherStats;
        const auto line = [&](const Pitcher& pitcher, const PlayerId& player) {
            return std::vector{pitcher.Walks, pitcher.BattersFaced, pitcher.RunsAllowed, pitcher.PitchCount,
                               GetPitcherStats(builder.game, player, rules).Walks};
        };
        const int pitches = Count(before);
        // The missing balls and the pitch that was hit for the home run: 4 - 2 + 1 = 3 after "bb".
        const int relief = rules.BallsPerWalk - balls + 1;
        ASSERT_EQ(pitchers.size(), 2);
        // When the walk goes to the starter, he has one batter and one run, and the reliever the
        // home run alone. Otherwise the reliever has both batters and both runs. The pitches stay
        // with the one who threw them, and the last figure checks that the pitcher's line agrees
        // with the statistics.
        EXPECT_THAT(line(pitchers[0], {"H1", 1}),
                    earlier ? ElementsAre(1, 1, 1, pitches, 1) : ElementsAre(0, 0, 0, pitches, 0));
        EXPECT_THAT(line(pitchers[1], kReliever),
                    earlier ? ElementsAre(0, 1, 1, relief, 0) : ElementsAre(1, 2, 2, relief, 1));
    }
}

TEST(PitchingStatistics, WhatHappensOnTheBasesIsHisWhoIsPitchingThen) {
    struct Case {
        const char* event;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*happen)(GameBuilder&);
        bool beforeChange;
        std::vector<int> starter, reliever;  // outs, steals, wild pitches, balks, pickoff throws to first
        std::string pitchedBefore = "b";     // to the batter whom the reliever strikes out; "unpitched": none
    };
    const auto caughtStealing = [](GameBuilder& game) { game.Out(CaughtStealing, {2, 6}, 1); };
    const auto steal = [](GameBuilder& game) { game.Advances(1, StolenBase); };
    const auto wildPitch = [](GameBuilder& game) { game.Advances(1, WildPitch); };
    const auto balk = [](GameBuilder& game) { game.Advances(1, BalkRunner); };
    const auto pickoffThrow = [](GameBuilder& game) { game.Log(ACTIONS::aPickoffThrowFirst, 1); };
    const auto pickoff = [](GameBuilder& game) { game.Out(PickedOff, {1, 3}, 1); };
    const auto inOlderFile = [](GameBuilder& game) {
        // Without a slot the action no longer says which pitcher was on the mound when the runner
        // was put out.
        game.Out(CaughtStealing, {2, 6}, 1).AtBat(1).Actions.back().PitchingSlot.reset();
    };
    // The reliever strikes out the batter in each row, so he has at least 1 out. A runner caught
    // before the change gives one out to each pitcher; caught after it, or in a file without the
    // slot, both outs are the reliever's. A pickoff counts as a throw to first as well as an out.
    for (const Case& c : std::vector<Case>{
             {"caught stealing", caughtStealing, true, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
             {"caught stealing", caughtStealing, false, {0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}},
             {"steal", steal, true, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}},
             {"steal", steal, false, {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}},
             {"wild pitch", wildPitch, true, {0, 0, 1, 0, 0}, {1, 0, 0, 0, 0}},
             {"balk", balk, true, {0, 0, 0, 1, 0}, {1, 0, 0, 0, 0}},
             {"pickoff throw", pickoffThrow, true, {0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}},
             {"pickoff throw", pickoffThrow, false, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 1}},
             {"pickoff", pickoff, true, {1, 0, 0, 0, 1}, {1, 0, 0, 0, 0}},
             {"unpitched caught stealing", caughtStealing, true, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, ""},
             {"unpitched steal", steal, true, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, ""},
             {"unpitched pickoff throw", pickoffThrow, true, {0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}, ""},
             {"unpitched pickoff throw", pickoffThrow, false, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, ""},
             {"caught stealing in a file that does not tell",
              inOlderFile,
              true,
              {0, 0, 0, 0, 0},
              {2, 0, 0, 0, 0}},
         }) {
        SCOPED_TRACE(fmt::format("{} {} the change", c.event, c.beforeChange ? "before" : "after"));
        GameBuilder game;
        game.Up().Reaches(Single).Up(c.pitchedBefore);
        // The event happens in the same at-bat either way, so the at-bat it belongs to cannot tell
        // the pitchers apart; its place before or after the change must.
        if (c.beforeChange) c.happen(game);
        game.Substitute(HOME, 1, kReliever);
        if (!c.beforeChange) c.happen(game);
        game.Pitches("sss").Out(StrikeOut);

        const std::vector<Pitcher> pitchers = ParseGame(game.game, HOME, {}).PitcherStats;
        ASSERT_EQ(pitchers.size(), 2);
        for (int n : {0, 1}) {
            EXPECT_EQ(Figures(pitchers.at(n), &Pitcher::InningsPitched, &Pitcher::StolenBasesPitcher,
                              &Pitcher::WildPitches, &Pitcher::Balks, &Pitcher::PickOffAttsFirst),
                      n == 0 ? c.starter : c.reliever)
                << pitchers.at(n).PlayerName.Text();
        }
    }
}

TEST(PitchingStatistics, ALongAtBatIsSplitWhereThePitchersChanged) {
    for (const int fouls : {0, 23, 24, 28}) {
        SCOPED_TRACE(fmt::format("{} fouls", fouls));
        GameBuilder game;
        // The change has to be found however long the at-bat grows: after 28 fouls the starter has
        // 30 pitches, and the reliever has one pitch, the strikeout and the out.
        game.Up("ss" + std::string(fouls, 'f')).Substitute(HOME, 1, kReliever).Pitches("s").Out(StrikeOut);
        const std::vector<Pitcher> pitchers = ParseGame(game.game, HOME, {}).PitcherStats;
        const auto line = [&](int n) {
            return Figures(pitchers.at(n), &Pitcher::PitchCount, &Pitcher::StrikeOuts,
                           &Pitcher::InningsPitched);
        };
        EXPECT_THAT(line(0), ElementsAre(2 + fouls, 0, 0));
        EXPECT_THAT(line(1), ElementsAre(1, 1, 1));
    }
}

TEST_F(Statistics, AStrikeoutCountsOnceThoughItsLogGoesOnUnderTheNextPitcher) {
    // The RBI is logged after the strikeout, when the reliever is already in. The strikeout must
    // be credited where it happened and not to whoever pitched at the end of the log.
    StrikesOut().Substitute(HOME, 1, kReliever).Log(ACTIONS::anRBI);
    EXPECT_THAT(Figures(PitcherOf(HOME, "Relief"), &Pitcher::StrikeOuts, &Pitcher::InningsPitched),
                ElementsAre(0, 0));
}

TEST_F(Statistics, ARunnersPathStartsWhereHeWasPlacedAndOutlastsAChangeOfPitchers) {
    // He is placed on second, so the first leg leads to third and the second one home. Counted
    // from first, the balk would bring him to third and there would be no run.
    Up().Reaches(TieBreakerRule, 2).Advances(1, WildPitch);
    Substitute(HOME, 1, kReliever).Advances(1, BalkRunner);
    EXPECT_EQ(PitcherOf(HOME, "H1").WildPitches, 1);
    EXPECT_EQ(PitcherOf(HOME, "Relief").Balks, 1);
    // The run counts although he never batted: being placed on base is no plate appearance.
    EXPECT_THAT(Figures(PlayerOf(VISITOR, "V1"), &Player::PlateAppearances, &Player::Runs),
                ElementsAre(0, 1));
    for (const char* pitcher : {"H1", "Relief"}) {
        EXPECT_THAT(Figures(PitcherOf(HOME, pitcher), &Pitcher::BattersFaced, &Pitcher::FirstPitchStrikes,
                            &Pitcher::FirstPitchBalls),
                    ElementsAre(0, 0, 0))
            << "a runner placed on base is no batter for " << pitcher;
    }
}

TEST_F(Statistics, WithoutAResponsiblePitcherTheOneWhoDecidedTheAtBatIsCharged) {
    Up("b").Substitute(HOME, 1, kReliever).Reaches(HomeRun, 4);
    // With this field empty, the choice falls to the pitcher who threw when the at-bat was
    // decided, so H1 gets nothing for his one ball.
    AtBat().ResponsiblePitcher = {};
    EXPECT_EQ(PitcherOf(HOME, "H1").BattersFaced, 0);
    EXPECT_THAT(Figures(PitcherOf(HOME, "Relief"), &Pitcher::BattersFaced, &Pitcher::EarnedRuns),
                ElementsAre(1, 1));
}

TEST_F(Statistics, TheCatcherOfTheMomentGetsStealsPassedBallsAndThrows) {
    // The first backup enters at the third at-bat of the top half, so he catches the whole bottom half.
    StrikesOut().StrikesOut().Up().Substitute(VISITOR, 2, kBackup).NextHalf();
    // The backup receives three pitches: two strikes and the dropped third. The pitch hit for the
    // fly out did not reach him.
    Up("ss").Reaches(DroppedThirdStrikePassedBall).Up().Advances(1, StolenBase).Out(FlyOut, {7});
    // The third catcher comes in with one out. The throw to second and the runner caught at third
    // are his, and each of the two has one out of playing time.
    Up().Substitute(VISITOR, 2, {"Third", 23}).Log(ACTIONS::aCatcherPickoffAttemptSecond, 1);
    Out(CaughtStealing, {2, 5}, 1);

    const auto line = [&](const char* name) {
        return Figures(FielderOf(VISITOR, name), &Fielder::PassBalls, &Fielder::StolenBasesAgainst,
                       &Fielder::CSThrownOutThird, &Fielder::PickOffAttsSecond, &Fielder::PitchesReceived,
                       &Fielder::TimePlayed);
    };
    EXPECT_THAT(line("V2"), ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_THAT(line("Backup"), ElementsAre(1, 1, 0, 0, 3, 1));
    EXPECT_THAT(line("Third"), ElementsAre(0, 0, 1, 1, 0, 1));
    EXPECT_EQ(PlayerOf(VISITOR, "Backup").PassBalls, 1);
}

TEST_F(Statistics, FieldersGetTheirPutOutsAssistsAndErrors) {
    // The strikeout is an assisted put-out for the catcher. The ground out lists no fielder but
    // H3, so it is unassisted.
    StrikesOut().Up().Out(GroundOut, {3});
    Up().Reaches(Error).ErrorBy(6, ERROR_TYPE::ThrowingError);
    // A passed ball is counted as such for H2 and does not raise his errors.
    Up().Advances(3, PassedBall).ErrorBy(2, ERROR_TYPE::PassedBallError, 3);
    // In the double play H6 has an assist, H4 puts out one runner and throws on, and H3 takes the
    // throw. H4 needs the mark for both, as one fielder has one entry.
    Out(GroundedIntoDoublePlay, {6, 4, 3}).AtBat().Fielders[1].PutOutAssist = PUT_OUT_ASSIST::PutOutAndAssist;
    AtBat().OtherErrors = {Holder(3), Holder(4)};
    // The types match the fielders by place: H3 is charged with the missed foul, while NoError
    // leaves H4 without an error.
    AtBat().OtherErrorType = {{ERROR_TYPE::PopFoulError, ERROR_TYPE::NoError}};

    const auto expect = [&](const char* name, const std::vector<int>& figures) {
        // Copying into the shared FieldingCredits keeps the figures that both records have, so one
        // expectation covers the player's and the fielder's record.
        for (const FieldingCredits& credits :
             std::vector<FieldingCredits>{PlayerOf(HOME, name), FielderOf(HOME, name)}) {
            EXPECT_EQ(Figures(credits, &Player::AssistedPOs, &Player::UnAssistedPOs, &Player::PutOuts,
                              &Player::Assists, &Player::Errors, &Player::FieldingErrors, &Player::PassBalls),
                      figures)
                << name;
        }
    };
    expect("H2", {1, 0, 1, 0, 0, 0, 1});
    expect("H3", {1, 1, 2, 0, 1, 1, 0});
    expect("H4", {1, 0, 1, 1, 0, 0, 0});
    expect("H6", {0, 0, 0, 1, 1, 0, 0});
    // Two put-outs and no assist against one error: 2 / (2 + 0 + 1).
    EXPECT_DOUBLE_EQ(FielderOf(HOME, "H3").FieldingAverage, 2.0 / 3);
}

TEST_F(Statistics, EveryOutCountsOnceAtAPositionAndAnInningOnlyForThoseInIt) {
    StrikesOut().NextHalf().NextHalf();
    Up().Substitute(HOME, 7, kBackup).Out(FlyOut, {8}).NextHalf().NextHalf();
    // H7 comes back with his number as text and must be taken for the same player, or his time
    // would be split over two records.
    Up().Substitute(HOME, 7, {"H7", "7"}).Out(FlyOut, {8}).NextHalf().NextHalf();
    StrikesOut().NextHalf().NextHalf();
    // In the fifth inning H7 is in for the strikeout and the closer for the fly out. H7 thus has
    // one out each in innings 1, 3, 4 and 5, which makes 4, and that last inning still counts as
    // played.
    StrikesOut().Up().Substitute(HOME, 7, kCloser).Out(FlyOut, {8});

    EXPECT_EQ(FielderOf(HOME, "H7").TimePlayed, 4);
    EXPECT_EQ(PlayerOf(HOME, "H7").InningsPlayed, 4);
    EXPECT_EQ(FielderOf(HOME, "Backup").TimePlayed, 1);
    EXPECT_EQ(PlayerOf(HOME, "Backup").InningsPlayed, 1);
}

TEST_F(Statistics, AChangeThatTheScorerWentBackForEndsWhereTheNextOneBegan) {
    StrikesOut().NextHalf().NextHalf().StrikesOut().NextHalf().NextHalf();
    Up().Substitute(HOME, 2, kBackup).Pitches("sss").Out(StrikeOut);

    // The second inning's catcher is entered last, so in the third he follows the one who relieved him.
    LineupEntry missed = Half().Fielders.back();
    missed.Name = "Missed";
    missed.InningStarted = 2;
    // The starting catcher, second in the list, is marked as replaced in the second inning, and
    // the man entered late follows at its end.
    game.Innings[1].Top.Fielders[1].Active = false;
    game.Innings[1].Top.Fielders.push_back(missed);
    // In the third inning he stands behind Backup, though he caught before him. The order of the
    // list cannot decide who caught when; InningStarted = 2 has to.
    game.Innings[2].Top.Fielders.emplace_back(missed).Active = false;

    for (const char* name : {"H2", "Missed", "Backup"}) {
        // One strikeout for each of the three catchers: one out and three pitches.
        EXPECT_THAT(Figures(FielderOf(HOME, name), &Fielder::TimePlayed, &Fielder::PitchesReceived),
                    ElementsAre(1, 3))
            << name;
    }
}

TEST_F(Statistics, ACompleteGameNeedsOnePitcherFromFirstToLast) {
    // H1 pitches both top halves without a run, which gives him a complete game and a shutout. V1
    // pitches the whole bottom half, but the home run costs him the shutout.
    StrikesOut().NextHalf().Up().Reaches(HomeRun, 4).NextHalf().StrikesOut();
    const auto line = [&](Side side, const char* name) {
        return Figures(PitcherOf(side, name), &Pitcher::GamesCompleted, &Pitcher::ShutOuts);
    };
    EXPECT_THAT(line(HOME, "H1"), ElementsAre(1, 1));
    EXPECT_THAT(line(VISITOR, "V1"), ElementsAre(1, 0));

    // H1 is both the first and the last pitcher now, but the reliever in between ends his complete
    // game.
    Up().Substitute(HOME, 1, kReliever).Out(FlyOut, {9}).Up().Substitute(HOME, 1, {"H1", 1}).Out(FlyOut, {9});
    EXPECT_THAT(line(HOME, "H1"), ElementsAre(0, 0));
}

TEST_F(Statistics, ANameOnBothTeamsGetsADecisionOnlyOnTheSideThatWasOffered) {
    Up().Substitute(HOME, 1, kReliever).Out(FlyOut, {9}).Up().Substitute(HOME, 1, kCloser).NextHalf();
    Up().Substitute(VISITOR, 1, kReliever);
    // Both teams have a pitcher of this name and number, and the references do not say which team
    // is meant, so the score has to decide.
    game.WinningPitcher = game.LosingPitcher = FielderRef{kReliever};
    game.SavingPitcher = FielderRef{kCloser};
    const auto line = [&](Side side) {
        return Figures(PitcherOf(side, "Relief"), &Pitcher::Wins, &Pitcher::Losses);
    };
    EXPECT_THAT(line(HOME), ElementsAre(0, 0)) << "a tie offers the visitors";
    EXPECT_THAT(line(VISITOR), ElementsAre(1, 1));
    EXPECT_EQ(PitcherOf(HOME, "Closer").GamesSaved, 1) << "only one team has that name";

    // The home side now leads 1-0, so the win goes to its Relief and the loss to the visitors'
    // Relief, from the same two references.
    Reaches(HomeRun, 4);
    EXPECT_THAT(line(HOME), ElementsAre(1, 0));
    EXPECT_THAT(line(VISITOR), ElementsAre(0, 1));
}

TEST_F(Statistics, ADecisionGoesToThePitcherOfThatNameAndNumber) {
    // Two Bears named Sam Lee pitch, and the Bears win 1-0.
    Up().Substitute(HOME, 1, {"Sam Lee", 10}).Out(FlyOut, {9}).Up().Substitute(HOME, 1, {"Sam Lee", 30});
    NextHalf().Up().Reaches(HomeRun, 4);
    const auto decisions = [&](const NumberOrText& number) {
        // The reference names no team, and the game is parsed again for each number tried. The
        // records come in the order in which the two men pitched, first 10 and then 30.
        game.WinningPitcher = FielderRef{{"Sam Lee", number}};
        std::vector<int> wins;
        for (const Pitcher& pitcher : Of(HOME).PitcherStats) {
            if (pitcher.PlayerName == "Sam Lee") wins.push_back(pitcher.Wins);
        }
        return wins;
    };
    EXPECT_THAT(decisions(10), ElementsAre(1, 0));
    EXPECT_THAT(decisions(30), ElementsAre(0, 1));
    // The text "30" has to match the number 30 in the lineup.
    EXPECT_THAT(decisions("30"), ElementsAre(0, 1));
    EXPECT_THAT(decisions({}), ElementsAre(1, 1)) << "a record without a number, from an older file";
}

TEST_F(Statistics, ADecisionStaysWithTheSideItWasChosenFrom) {
    Up().Substitute(HOME, 1, kReliever).NextHalf().Up().Substitute(VISITOR, 1, kReliever).Reaches(HomeRun, 4);
    game.WinningPitcher = FielderRef{kReliever};
    // The stored side outweighs the score: by the score alone, the win would go to the home team's
    // pitcher of that name.
    game.WinningPitcher->HomeTeam = false;
    EXPECT_THAT(Figures(PitcherOf(HOME, "Relief"), &Pitcher::Wins), ElementsAre(0))
        << "though the Bears lead";
    EXPECT_THAT(Figures(PitcherOf(VISITOR, "Relief"), &Pitcher::Wins), ElementsAre(1));
}

TEST_F(Statistics, RatesFollowTheLeaguesRules) {
    Up().Reaches(HomeRun, 4).Up().Reaches(Single).Up("bbbb").Reaches(BaseOnBalls).Up().Out(SacrificeFly, {8});
    NextHalf().NextHalf().StrikesOut();
    // All the at-bats of the top halves are given to one batter, so that his record holds a home
    // run, a single, a walk, a sacrifice fly and a strikeout.
    const LineupEntry first = *game.Innings[0].Top.AtBats[0].Batter;
    for (InningRecord& inning : game.Innings) {
        for (AtBatRecord& atBat : inning.Top.AtBats) atBat.Batter = first;
    }
    rules = {.OutsPerInning = 4, .InningsPerGame = 7, .UseLLPitchingRules = true};

    // The walk and the fly are no official at-bats, which leaves 3 with 2 hits and 4 + 1 = 5 total
    // bases. On base he was 3 times out of 3 + 1 + 1 = 5.
    EXPECT_THAT(Figures(PlayerOf(VISITOR, "V1"), &Player::BattingAverage, &Player::SluggingPercentage,
                        &Player::OnBaseAverage),
                ElementsAre(2.0 / 3, 5.0 / 3, 3.0 / 5));
    // One earned run over 2 outs, scaled to a game of 7 innings with 4 outs each: 1 * 28 / 2 = 14.
    // Four of the five batters got a strike on the first pitch, which is 80 percent.
    EXPECT_THAT(Figures(PitcherOf(HOME, "H1"), &Pitcher::ERA, &Pitcher::OpponentsBattingAverage,
                        &Pitcher::FirstPitchStrikePercentage),
                ElementsAre(14, 2.0 / 3, 80));
    EXPECT_EQ(PitcherOf(HOME, "H1").LLInningsPitched, 2);
}

TEST_F(Statistics, AHitWithoutAnOfficialAtBatHasNoSlugging) {
    // The sacrifice takes away the official at-bat, so the two bases of the double would be
    // divided by 0; the result must be a plain 0.
    Up().Reaches(Double, 2).Out(Sacrifice);
    EXPECT_EQ(PlayerOf(VISITOR, "V1").SluggingPercentage, 0);
}

TEST(TeamGameStats, APlayerIsHisNameAndHisNumberReadAsANumber) {
    TeamGameStats stats;
    // The index counts from 1, and a player who is not there yet gets a new record. "00" and 0 are
    // the same number here, so Ann is found again further down.
    EXPECT_EQ(stats.GetGeneralIndex({"Ann", "00"}, POSITION::Pitcher), 1);
    EXPECT_EQ(stats.GetGeneralIndex({"Ann", 5}, POSITION::Bench), 2);
    EXPECT_EQ(stats.GetGeneralIndex({"Ann", 0}, POSITION::FirstBase), 1);
    EXPECT_EQ(stats.GetGeneralIndex({"Ann", 0}, POSITION::Pitcher), 1);
    // A position is added once, though Pitcher was passed twice, and the bench is not a position
    // at all, so the other Ann has none.
    EXPECT_THAT(stats.GeneralStats[0].Positions, ElementsAre(POSITION::Pitcher, POSITION::FirstBase));
    EXPECT_THAT(stats.GeneralStats[1].Positions, ElementsAre());

    EXPECT_EQ(stats.GetFielderIndex({{}, "x"}, POSITION::Catcher), 1);
    // A missing name equals an empty one, and two numbers that cannot be read count as equal, so
    // this is the record made above.
    EXPECT_EQ(stats.GetFielderIndex({"", "y"}, POSITION::Catcher), 1);
    // Fielders have a record for each position, so the same man gets a second one as pitcher,
    // unlike in the general statistics.
    EXPECT_EQ(stats.GetFielderIndex({"", "y"}, POSITION::Pitcher), 2);
}

}  // namespace
}  // namespace tallyvane
