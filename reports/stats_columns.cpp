/*
 * Four constant tables describe the statistics columns, and the functions at the end hand them out
 * as spans. An entry gives a column's heading, the source of its figure and the forms it is
 * written in. The source is a field of the record or a function that works the figure out from
 * several. Where an entry has two forms, the first is for the HTML report and the second for the
 * export, and LeftOut drops the column from that one alone. The export draws its headings and its
 * figures from the same entries, so both move together when a table changes.
 */
#include "reports/stats_columns.h"

#include <array>

namespace tallyvane {
namespace {

using enum Form;
using Player = GeneralStatsRecord;
using Pitcher = PitcherStatsRecord;
using Fielder = FielderStatsRecord;

// The divisor adds the bunts that failed, as an out or as a foul with two strikes, to those that
// succeeded: 2 bunts, 1 out and 1 such foul give 2 of 4, or 0.5.
Figure BuntHitRate(const Player& batter, const LeagueOptions& /*rules*/) {
    return Rate(batter.Bunts, batter.Bunts + batter.BuntOut + batter.BuntFoul2Strikes);
}

Figure ChancesPerError(const Fielder& fielder, const LeagueOptions& /*rules*/) {
    // Without errors the ratio has no value, however many chances there were, so the column gets
    // no figure instead of a misleading 0.
    if (fielder.Errors == 0) return std::nullopt;
    // Errors count as chances too: 6 putouts, 3 assists and 1 error make 10 chances per error.
    return Rate(fielder.PutOuts + fielder.Assists + fielder.Errors, fielder.Errors);
}

// All 52 entries reach the export; BNT%, NFGDP and SFDB are absent from the HTML report only. A
// heading does not identify a column across the tables: R stands here and among the running
// columns with the same field behind it, while IP is innings played here and innings pitched for a
// pitcher. SO has no field of its own and is added up from the swinging and looking strikeouts.
constexpr auto kBattingColumns = std::to_array<Column<Player>>({
    {"IP", &Player::InningsPlayed},
    {"PA", &Player::PlateAppearances},
    {"OAB", &Player::OfficialAtBats},
    {"H", &Player::Hits},
    {"1B", &Player::Singles},
    {"2B", &Player::Doubles},
    {"3B", &Player::Triples},
    {"HR", &Player::HomeRuns},
    {"R", &Player::Runs},
    {"RBI", &Player::RBIs},
    {"Avg", &Player::BattingAverage, ThreeDecimals},
    {"Slug", &Player::SluggingPercentage, ThreeDecimals},
    {"OBA", &Player::OnBaseAverage, ThreeDecimals},
    {"BNT", &Player::Bunts},
    {"BNT%", BuntHitRate, LeftOut, ThreeDecimals},
    {"BB", &Player::Walks},
    {"HBP", &Player::HitByPitch},
    {"RE", &Player::ReachedOnError},
    {"FC", &Player::FieldersChoice},
    {"DTSWP", &Player::DTSWP},
    {"DTSPB", &Player::DTSPB},
    {"DTSE", &Player::DTSE},
    {"CATI", &Player::CatcherInterference},
    {"OFI", &Player::OtherFielderInterference},
    {"S", &Player::Sacrifice},
    {"BS", &Player::SacrificeBunts},
    {"SF", &Player::SacrificeFlies},
    {"SOS", &Player::StrikeOutsSwinging},
    {"SOL", &Player::StrikeOutsLooking},
    {"SO", SumOf<Player, &Player::StrikeOutsSwinging, &Player::StrikeOutsLooking>},
    {"GO", &Player::GroundOut},
    {"FO", &Player::FlyOut},
    {"FFO", &Player::FoulFlyOut},
    {"POPO", &Player::PopOut, Plain, Plain, "PO"},
    {"IFFLY", &Player::InfieldFlyRuleOut},
    {"INTF", &Player::InterferenceOut},
    {"TBAT", &Player::ThrownBatOut},
    {"LD", &Player::LineDriveCaughtOut},
    {"HIDB", &Player::HitIntoDoublePlay},
    {"HITP", &Player::HitIntoTriplePlay},
    {"TBBB", &Player::TouchedByOwnBattedBall},
    {"BOTRN", &Player::BattedOutOfTurn},
    {"BF2S", &Player::BuntFoul2Strikes},
    {"DTSO", &Player::DroppedThirdStrikeOutFB},
    {"ILBB", &Player::IllegallyBattedBall},
    {"HBFB", &Player::HitByFairBall},
    {"FRCO", &Player::ForcedOut},
    {"TAGO", &Player::TaggedOut},
    {"CO", &Player::CalledOut},
    {"BNTO", &Player::BuntOut},
    {"NFGDP", &Player::NonForceGDP, LeftOut, Plain},
    {"SFDB", &Player::SacFlyDoublePlay, LeftOut, Plain},
});

// All 24 entries reach the export. PKO is the sum of the three bases, so 1, 0 and 2 pickoffs give
// 3, whereas SB and SBA are read from totals that the record keeps itself. A change to how steals
// are counted must therefore update those totals as well as the figures for each base.
constexpr auto kRunningColumns = std::to_array<Column<Player>>({
    {"R", &Player::Runs},
    {"SB2", &Player::Stole2nd},
    {"SB3", &Player::Stole3rd},
    {"SBH", &Player::StoleHome},
    {"SB", &Player::StolenBases},
    {"SBA", &Player::StolenBaseAttempts},
    {"SB%", &Player::StolenBasePercentage, Plain, ThreeDecimals},
    {"CS2", &Player::CaughtStealing2nd},
    {"CS3", &Player::CaughtStealing3rd},
    {"CSH", &Player::CaughtStealingHM},
    {"CSDB", &Player::CaughtStealingDoublePlay},
    {"PKO1", &Player::PickedOff1st},
    {"PKO2", &Player::PickedOff2nd},
    {"PKO3", &Player::PickedOff3rd},
    {"PKO", SumOf<Player, &Player::PickedOff1st, &Player::PickedOff2nd, &Player::PickedOff3rd>},
    {"MB", &Player::MissedBase},
    {"LBE", &Player::LeftBaseEarly},
    {"DNTU", &Player::DidNotTagUp},
    {"LBP", &Player::LeftBasePath},
    {"CV", &Player::CircleViolation},
    {"LOV", &Player::LeadingOffViolation},
    {"BLV", &Player::BaseLineViolation},
    {"HFS", &Player::HeadFirstSlide},
    {"OVRB", &Player::OverRanBase},
});

// All 37 entries reach the export, where this group comes last, after fielding; PCT is absent from
// the HTML report. PKO is read from a total in the record, but PKOA is added up here from the
// three bases. ERA and OBA have three decimals in the report and the plain form in the export, the
// reverse of SB% among the running columns. OBA is the opponents' batting average here and the
// on-base average for a batter.
constexpr auto kPitchingColumns = std::to_array<Column<Pitcher>>({
    {"GS", &Pitcher::GamesStarted},
    {"GC", &Pitcher::GamesCompleted},
    {"SHO", &Pitcher::ShutOuts},
    {"SA", &Pitcher::GamesSaved},
    {"BF", &Pitcher::BattersFaced},
    {"H", &Pitcher::HitsAllowed},
    {"1B", &Pitcher::Singles},
    {"2B", &Pitcher::Doubles},
    {"3B", &Pitcher::Triples},
    {"HR", &Pitcher::HomeRuns},
    {"R", &Pitcher::RunsAllowed},
    {"BB", &Pitcher::Walks},
    {"HB", &Pitcher::BattersHit},
    {"BK", &Pitcher::Balks},
    {"WP", &Pitcher::WildPitches},
    {"SO", &Pitcher::StrikeOuts},
    {"PKO1", &Pitcher::PickOffsFirst},
    {"PKO2", &Pitcher::PickOffsSecond},
    {"PKO3", &Pitcher::PickOffsThird},
    {"PKO", &Pitcher::PickOffs},
    {"PKOA1", &Pitcher::PickOffAttsFirst},
    {"PKOA2", &Pitcher::PickOffAttsSecond},
    {"PKOA3", &Pitcher::PickOffAttsThird},
    {"PKOA",
     SumOf<Pitcher, &Pitcher::PickOffAttsFirst, &Pitcher::PickOffAttsSecond, &Pitcher::PickOffAttsThird>},
    {"W", &Pitcher::Wins},
    {"L", &Pitcher::Losses},
    {"PCT", &Pitcher::WinLossPercentage, LeftOut, ThreeDecimals},
    {"PC", &Pitcher::PitchCount},
    {"TS", &Pitcher::TotalStrikes},
    {"TB", &Pitcher::TotalBalls},
    {"FPS", &Pitcher::FirstPitchStrikes},
    {"FPB", &Pitcher::FirstPitchBalls},
    {"FPS%", &Pitcher::FirstPitchStrikePercentage, ThreeDecimals},
    {"IP", InningsOf<Pitcher, &Pitcher::InningsPitched>, ThreeDecimals},
    {"ER", &Pitcher::EarnedRuns},
    {"ERA", &Pitcher::ERA, ThreeDecimals, Plain},
    {"OBA", &Pitcher::OpponentsBattingAverage, ThreeDecimals, Plain},
});

// Only 28 of the 29 entries reach the export, as TP is for the HTML report alone. Giving it a
// place in the export would shift each later fielding and pitching field by one. The total PKO and
// PKOA are both added up from the three bases.
constexpr auto kFieldingColumns = std::to_array<Column<Fielder>>({
    {"TP", InningsOf<Fielder, &Fielder::TimePlayed>, ThreeDecimals, LeftOut},
    {"APO", &Fielder::AssistedPOs},
    {"UAPO", &Fielder::UnAssistedPOs},
    {"PO", &Fielder::PutOuts},
    {"A", &Fielder::Assists},
    {"E", &Fielder::Errors},
    {"FE", &Fielder::FieldingErrors},
    {"TE", &Fielder::ThrowingErrors},
    {"BE", &Fielder::Bobbles},
    {"PKO1", &Fielder::PickOffsFirst},
    {"PKO2", &Fielder::PickOffsSecond},
    {"PKO3", &Fielder::PickOffsThird},
    {"PKO", SumOf<Fielder, &Fielder::PickOffsFirst, &Fielder::PickOffsSecond, &Fielder::PickOffsThird>},
    {"PKOA1", &Fielder::PickOffAttsFirst},
    {"PKOA2", &Fielder::PickOffAttsSecond},
    {"PKOA3", &Fielder::PickOffAttsThird},
    {"PKOA",
     SumOf<Fielder, &Fielder::PickOffAttsFirst, &Fielder::PickOffAttsSecond, &Fielder::PickOffAttsThird>},
    {"PCHR", &Fielder::PitchesReceived},
    {"PB", &Fielder::PassBalls},
    {"DTSOB", &Fielder::DTSBatterOnBase},
    {"DTSOUT", &Fielder::DTSRunnerOut},
    {"CS2", &Fielder::CSThrownOutSecond},
    {"CS3", &Fielder::CSThrownOutThird},
    {"CSH", &Fielder::CSThrownOutHome},
    {"CSPOH", &Fielder::CSPutOutHome},
    {"SBA", &Fielder::StolenBasesAgainst},
    {"INTF", &Fielder::Interference},
    {"F%", &Fielder::FieldingAverage, ThreeDecimals},
    {"CPE", ChancesPerError, Plain, ThreeDecimals},
});

}  // namespace

// The tables last as long as the program, so a span may be kept; it also carries the length, which
// no caller has to know.
std::span<const Column<GeneralStatsRecord>> BattingColumns() { return kBattingColumns; }
std::span<const Column<GeneralStatsRecord>> RunningColumns() { return kRunningColumns; }
std::span<const Column<PitcherStatsRecord>> PitchingColumns() { return kPitchingColumns; }
std::span<const Column<FielderStatsRecord>> FieldingColumns() { return kFieldingColumns; }

}  // namespace tallyvane
