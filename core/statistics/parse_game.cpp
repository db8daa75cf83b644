/*
 * Builds one team's statistics from a whole game. Each inning contributes two halves, the one in
 * which the team bats and the one in which it fields, and both are added to a single TeamGameStats
 * that passes through every step. Credits that need the whole game, the complete game and the
 * decisions, follow the innings. The rates come last, as they are worked out from finished totals.
 */
#include "core/statistics/parse_game.h"

#include <utility>

#include "core/decisions.h"
#include "core/line_score.h"
#include "core/statistics/counting.h"

namespace tallyvane {
namespace {

void CountInningPlayed(TeamGameStats& stats, const LineupEntry& entry, int inning) {
    GeneralStatsRecord& player = stats.General(entry, entry.Position);
    // A player can come up several times in an inning, as batter, as fielder or with more than one
    // entry. The remembered inning makes it count once, which relies on finishing one inning
    // before starting the next.
    if (player.LastInningPlayed != inning) ++player.InningsPlayed;
    player.LastInningPlayed = inning;
}

void CountTimePlayed(TeamGameStats& stats, const HalfInGame& batting, const HalfInGame& fielding) {
    for (const LineupEntry& entry : batting.record.Batters) {
        if (BatterPlayedThisInning(batting, entry)) CountInningPlayed(stats, entry, batting.inning);
    }
    for (int n = 1; n <= Count(fielding.record.Fielders); ++n) {
        const LineupEntry& entry = Nth(fielding.record.Fielders, n);
        // Added for each entry, without the once-an-inning guard: a replaced fielder's outs stop
        // where his successor's begin.
        stats.Fielder(entry, entry.Position).TimePlayed += TimeFielderPlayed(fielding, n);
        if (FielderPlayedThisInning(batting.record, fielding, n)) {
            CountInningPlayed(stats, entry, fielding.inning);
        }
    }
}

void CountLittleLeagueInning(TeamGameStats& stats, const HalfInningRecord& fielding) {
    for (PitcherStatsRecord& pitcher : stats.PitcherStats) {
        // A full inning for each pitcher who holds a slot in the half, however few outs he got.
        if (PitcherPitchedThisInning(fielding, pitcher.PlayerName)) ++pitcher.LLInningsPitched;
    }
}

void CountInning(TeamGameStats& stats, const HalfInGame& batting, const HalfInGame& fielding,
                 const LeagueOptions& rules) {
    CountBatting(stats, batting.record);
    ListPitchers(stats, fielding);
    for (int n = 1; n <= Count(fielding.record.AtBats); ++n) {
        CountBattery(stats, fielding, n, rules);
        CountFielding(stats, Nth(fielding.record.AtBats, n));
    }
    ChargeRuns(stats, fielding.record, rules);
    CountTimePlayed(stats, batting, fielding);
    if (rules.UseLLPitchingRules) CountLittleLeagueInning(stats, fielding.record);
}

void CreditDecisions(TeamGameStats& stats, const GameRecord& game, Side side) {
    for (auto [decision, count] : {std::pair{Decision::Win, &PitcherStatsRecord::Wins},
                                   {Decision::Save, &PitcherStatsRecord::GamesSaved},
                                   {Decision::Loss, &PitcherStatsRecord::Losses}}) {
        const std::optional<FielderRef>& chosen = PitcherOfRecord(game, decision);
        // A game's decisions cover both teams. Without this test a pitcher here who matched the
        // other team's man by name and number could be given his win or loss.
        if (!chosen || SideOfPitcherOfRecord(game, decision) != side) continue;
        for (PitcherStatsRecord& pitcher : stats.PitcherStats) {
            if (IsChosenPitcher(*chosen, pitcher.PlayerName, pitcher.UniformNumber)) ++(pitcher.*count);
        }
    }
}

void CreditCompleteGame(TeamGameStats& stats, int runsAgainst) {
    // A single listed pitcher means that nobody relieved him, so this has to wait until all
    // innings are counted.
    if (Count(stats.PitcherStats) != 1) return;
    PitcherStatsRecord& pitcher = stats.PitcherStats.front();
    // Copies GamesStarted instead of setting 1, so a pitcher without a counted start gets neither
    // a complete game nor a shutout.
    pitcher.GamesCompleted = pitcher.GamesStarted;
    if (runsAgainst == 0) pitcher.ShutOuts = pitcher.GamesCompleted;
}

void ComputeRates(GeneralStatsRecord& player) {
    // Three singles, a double and a home run make 3 + 2 + 4 = 9 total bases.
    const int totalBases = player.Singles + 2 * player.Doubles + 3 * player.Triples + 4 * player.HomeRuns;
    const int freePasses = player.Walks + player.HitByPitch;
    player.BattingAverage = Rate(player.Hits, player.OfficialAtBats);
    player.SluggingPercentage = Rate(totalBases, player.OfficialAtBats);
    player.OnBaseAverage =
        Rate(player.Hits + freePasses, player.OfficialAtBats + freePasses + player.SacrificeFlies);
    player.StolenBasePercentage = Rate(player.StolenBases, player.StolenBaseAttempts) * 100;
    player.FieldingAverage = FieldingAverageOf(player);
}

void ComputeRates(PitcherStatsRecord& pitcher, const LeagueOptions& rules) {
    const int firstPitches = pitcher.FirstPitchStrikes + pitcher.FirstPitchBalls;
    // InningsPitched holds outs, not innings. With 3 outs to an inning, 17 outs are 5.67 innings,
    // and 2 earned runs in a nine-inning game give an ERA of 18 / 5.67, about 3.18.
    const double innings = Rate(pitcher.InningsPitched, rules.OutsPerInning);
    pitcher.OpponentsBattingAverage = Rate(pitcher.HitsAllowed, pitcher.OfficialAtBatsAllowed);
    pitcher.FirstPitchStrikePercentage = Rate(pitcher.FirstPitchStrikes, firstPitches) * 100;
    pitcher.ERA = Rate(pitcher.EarnedRuns * rules.InningsPerGame, innings);
}

}  // namespace

TeamGameStats ParseGame(const GameRecord& game, Side side, const LeagueOptions& rules) {
    TeamGameStats stats{TeamOf(game, side).TeamInfo.TeamName};
    // Visitors bat in the top half and field in the bottom; for the home team both are reversed.
    const bool batsFirst = side == Side::VISITOR;
    for (int n = 1; n <= Count(game.Innings); ++n) {
        const InningRecord& inning = Nth(game.Innings, n);
        CountInning(stats, {BattingHalf(inning, side), n, batsFirst},
                    {FieldingHalf(inning, side), n, !batsFirst}, rules);
    }

    CreditCompleteGame(stats, RunsOf(game, Opponent(side)));
    CreditDecisions(stats, game, side);
    // Must follow the loop and the credits, since a rate is not brought up to date when its
    // counters change later.
    for (GeneralStatsRecord& player : stats.GeneralStats) ComputeRates(player);
    for (PitcherStatsRecord& pitcher : stats.PitcherStats) ComputeRates(pitcher, rules);
    for (FielderStatsRecord& fielder : stats.FielderStats)
        fielder.FieldingAverage = FieldingAverageOf(fielder);
    return stats;
}

}  // namespace tallyvane
