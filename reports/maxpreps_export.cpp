/*
 * Writes one team's import file as text with fields split by a bar: the identifier, a line of
 * column names, then a line for each uniform number. Three column tables pair each export name
 * with the member or function that yields its figure, and the same tables write both headers and
 * fields, so the two stay in step. UniformNumbers gathers the numbers, and AppendJersey finds the
 * batting, fielding and pitching records behind each one. The tables hold 17, 7 and 26 columns,
 * which with Jersey make 51 fields.
 */
#include "reports/maxpreps_export.h"

#include <array>
#include <cmath>
#include <set>

#include "reports/column.h"

namespace tallyvane {
namespace {

using Player = GeneralStatsRecord;
using Pitcher = PitcherStatsRecord;
using Fielder = FielderStatsRecord;

// The service knows its import format by this first line.
constexpr std::string_view kFormatIdentifier = "9220aa4d-0721-4322-94fa-ab372c96ce56";
constexpr char kSeparator = '|';

// InningsPitched counts outs. 17 outs at three to an inning are 5.67, floored to 5; PartialInning
// gives the rest.
Figure WholeInnings(const Pitcher& pitcher, const LeagueOptions& rules) {
    return std::floor(Rate(pitcher.InningsPitched, rules.OutsPerInning));
}

// The outs left over as a fraction of an inning: 17 leaves 2, which gives two thirds.
Figure PartialInning(const Pitcher& pitcher, const LeagueOptions& rules) {
    return Rate(std::fmod(pitcher.InningsPitched, rules.OutsPerInning), rules.OutsPerInning);
}

// The order here is the order of the fields in the file, and the same holds for the two tables
// below.
constexpr auto kBatting = std::to_array<Column<Player>>({
    {"AtBats", &Player::OfficialAtBats},
    {"Runs", &Player::Runs},
    {"Hits", &Player::Hits},
    {"RunsBattedIn", &Player::RBIs},
    {"Doubles", &Player::Doubles},
    {"Triples", &Player::Triples},
    {"HomeRuns", &Player::HomeRuns},
    {"SacrificeFly", &Player::SacrificeFlies},
    // Like the pitcher's column, every sacrifice but a fly.
    {"SacrificeBunt", SumOf<Player, &Player::SacrificeBunts, &Player::Sacrifice>},
    {"BaseOnBalls", &Player::Walks},
    {"StruckOut", SumOf<Player, &Player::StrikeOutsSwinging, &Player::StrikeOutsLooking>},
    {"HitByPitch", &Player::HitByPitch},
    {"ReachedOnError", &Player::ReachedOnError},
    {"FieldersChoice", &Player::FieldersChoice},
    {"StolenBase", &Player::StolenBases},
    {"StolenBaseAttempts", &Player::StolenBaseAttempts},
    {"LeftOnBase", &Player::LeftOnBase},
});

constexpr auto kFielding = std::to_array<Column<Fielder>>({
    {"PutOuts", &Fielder::PutOuts},
    {"Assists", &Fielder::Assists},
    {"Errors", &Fielder::Errors},
    {"DoublePlays", &Fielder::DoublePlays},
    {"StolenBaseAttemptsCatcher", &Fielder::StolenBaseAttemptsCatcher},
    {"CaughtStealing", &Fielder::CaughtStealingCatcher},
    {"PassedBalls", &Fielder::PassBalls},
});

constexpr auto kPitching = std::to_array<Column<Pitcher>>({
    {"Start", &Pitcher::GamesStarted},
    {"Win", &Pitcher::Wins},
    {"Loss", &Pitcher::Losses},
    {"Save", &Pitcher::GamesSaved},
    {"Appearances", &Pitcher::Appearances},
    {"CompleteGame", &Pitcher::GamesCompleted},
    {"ShutOut", &Pitcher::ShutOuts},
    {"InningsPitched", WholeInnings},
    {"PartialInningPitched", PartialInning},
    {"BattersFaced", &Pitcher::BattersFaced},
    {"RunsAgainst", &Pitcher::RunsAllowed},
    {"EarnedRuns", &Pitcher::EarnedRuns},
    {"HitsAgainst", &Pitcher::HitsAllowed},
    {"DoublesAgainst", &Pitcher::Doubles},
    {"TriplesAgainst", &Pitcher::Triples},
    {"HomeRunsAgainst", &Pitcher::HomeRuns},
    {"SacrificeFlyPitcher", &Pitcher::SacrificeFlies},
    {"SacrificeBuntPitcher", &Pitcher::SacrificeBunts},
    {"BaseOnBallsAgainst", &Pitcher::Walks},
    {"BattersStruckOut", &Pitcher::StrikeOuts},
    {"HitBatter", &Pitcher::BattersHit},
    {"Balks", &Pitcher::Balks},
    {"WildPitches", &Pitcher::WildPitches},
    {"NumberOfPitches", &Pitcher::PitchCount},
    {"PickOffs", &Pitcher::PickOffs},
    {"StolenBasesPitcher", &Pitcher::StolenBasesPitcher},
});

// A set, so a player listed in all three kinds of record gets one line, and the lines come out in
// rising order. Records without a number are passed over and reach no line.
std::set<double> UniformNumbers(const TeamGameStats& team) {
    std::set<double> numbers;
    const auto collect = [&](const auto& records) {
        for (const StatsKey& record : records) {
            if (record.UniformNumber) numbers.insert(*record.UniformNumber);
        }
    };
    collect(team.GeneralStats);
    collect(team.FielderStats);
    collect(team.PitcherStats);
    return numbers;
}

// The service tells players apart by their numbers alone.
void AppendJersey(std::string& file, double number, const TeamReportStats& team, const LeagueOptions& rules) {
    // An empty UniformNumber equals no number, so records without one never match.
    const auto wearsIt = [&](const StatsKey& record) { return record.UniformNumber == number; };
    // Fielding is added up over positions, while batting and pitching are looked up as single
    // records.
    const std::optional<Fielder> fielding = AddUpPositions(team, kFielding, wearsIt);
    // A negative number stands for 00, which is a different jersey from 0; being lower, it also
    // comes first.
    file += number < 0 ? "00" : PlainNumber(number);
    AppendExportFields(file, kSeparator, kBatting, FindRecord(team.exportPlayers, wearsIt), rules);
    AppendExportFields(file, kSeparator, kFielding, fielding ? &*fielding : nullptr, rules);
    AppendExportFields(file, kSeparator, kPitching, FindRecord(team.exportPitchers, wearsIt), rules);
    file += '\n';
}

}  // namespace

std::string MaxPrepsExport(const TeamReportStats& team, const LeagueOptions& rules) {
    std::string file = std::string(kFormatIdentifier) + "\nJersey";
    AppendExportHeaders(file, kSeparator, kBatting);
    AppendExportHeaders(file, kSeparator, kFielding);
    AppendExportHeaders(file, kSeparator, kPitching);
    file += '\n';
    for (const double number : UniformNumbers(team)) AppendJersey(file, number, team, rules);
    return file;
}

}  // namespace tallyvane
