#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/team_record.h"

// One team's statistics of one game. Rates are unrounded, and 0 where their divisor would be 0.
namespace tallyvane {

// Whose record it is.
struct StatsKey {
    NumberOrText PlayerName;              // a number only for a position placeholder
    std::optional<double> UniformNumber;  // "00" is 0; absent for a text that is no number

    bool operator==(const StatsKey&) const = default;
};

StatsKey KeyOf(const PlayerId& player);

// What a fielder is credited with, both over the whole game and at each of his positions.
struct FieldingCredits {
    int PutOuts = 0;
    int AssistedPOs = 0;
    int UnAssistedPOs = 0;
    int Assists = 0;
    int Errors = 0;
    int FieldingErrors = 0;
    int ThrowingErrors = 0;
    int Bobbles = 0;
    int PassBalls = 0;
    double FieldingAverage = 0;
};

double FieldingAverageOf(const FieldingCredits& credits);

// The attempts include the throws that caught the runner.
struct PickOffCounts {
    int PickOffsFirst = 0;
    int PickOffsSecond = 0;
    int PickOffsThird = 0;
    int PickOffAttsFirst = 0;
    int PickOffAttsSecond = 0;
    int PickOffAttsThird = 0;
};

// A batter's own hits, or those that a pitcher allowed.
struct HitsByLength {
    int Singles = 0;
    int Doubles = 0;
    int Triples = 0;
    int HomeRuns = 0;
};

// A player as batter, runner and fielder.
struct GeneralStatsRecord : StatsKey, HitsByLength, FieldingCredits {
    std::vector<POSITION> Positions;  // each once, in the order in which he was met there
    int InningsPlayed = 0;
    int LastInningPlayed = -1;

    // At the plate
    int PlateAppearances = 0;
    int OfficialAtBats = 0;
    int Hits = 0;
    int Bunts = 0;  // bunt singles
    int RBIs = 0;
    int Walks = 0;
    int HitByPitch = 0;
    int ReachedOnError = 0;
    int FieldersChoice = 0;
    int DTSWP = 0;  // reached on a dropped third strike with a wild pitch,
    int DTSPB = 0;  // with a passed ball,
    int DTSE = 0;   // with an error
    int CatcherInterference = 0;
    int OtherFielderInterference = 0;
    int Sacrifice = 0;  // neither a bunt nor a fly
    int SacrificeBunts = 0;
    int SacrificeFlies = 0;
    int TotalSacrifices = 0;

    // Out at the plate
    int StrikeOutsSwinging = 0;
    int StrikeOutsLooking = 0;
    int GroundOut = 0;
    int FlyOut = 0;
    int FoulFlyOut = 0;
    int PopOut = 0;
    int InfieldFlyRuleOut = 0;
    int InterferenceOut = 0;
    int ThrownBatOut = 0;
    int LineDriveCaughtOut = 0;
    int HitIntoDoublePlay = 0;
    int HitIntoTriplePlay = 0;
    int TouchedByOwnBattedBall = 0;
    int BattedOutOfTurn = 0;
    int BuntFoul2Strikes = 0;
    int DroppedThirdStrikeOutFB = 0;
    int IllegallyBattedBall = 0;
    int CalledOut = 0;
    int BuntOut = 0;
    int NonForceGDP = 0;
    int SacFlyDoublePlay = 0;

    // On the bases
    int Runs = 0;
    int LeftOnBase = 0;
    int StolenBases = 0;
    int Stole2nd = 0;
    int Stole3rd = 0;
    int StoleHome = 0;
    int StolenBaseAttempts = 0;

    // Out on the bases
    int CaughtStealing2nd = 0;
    int CaughtStealing3rd = 0;
    int CaughtStealingHM = 0;
    int CaughtStealingDoublePlay = 0;
    int PickedOff1st = 0;
    int PickedOff2nd = 0;
    int PickedOff3rd = 0;
    int BaseLineViolation = 0;
    int MissedBase = 0;
    int HitByFairBall = 0;
    int ForcedOut = 0;
    int TaggedOut = 0;
    int LeftBaseEarly = 0;
    int DidNotTagUp = 0;
    int LeftBasePath = 0;
    int CircleViolation = 0;
    int LeadingOffViolation = 0;
    int HeadFirstSlide = 0;
    int OverRanBase = 0;

    double BattingAverage = 0;
    double SluggingPercentage = 0;
    double OnBaseAverage = 0;
    double StolenBasePercentage = 0;  // 0 to 100
};

struct PitcherStatsRecord : StatsKey, HitsByLength, PickOffCounts {
    int GamesStarted = 0;
    int GamesCompleted = 0;
    int ShutOuts = 0;
    int Wins = 0;
    int Losses = 0;
    int GamesSaved = 0;

    int InningsPitched = 0;    // in outs
    int LLInningsPitched = 0;  // the innings in which he pitched at all; under Little League rules only
    int BattersFaced = 0;
    int OfficialAtBatsAllowed = 0;
    int HitsAllowed = 0;
    int RunsAllowed = 0;
    int EarnedRuns = 0;
    int Walks = 0;
    int BattersHit = 0;
    int StrikeOuts = 0;
    int SacrificeFlies = 0;
    int SacrificeBunts = 0;  // every sacrifice but a fly
    int Balks = 0;
    int WildPitches = 0;
    int PickOffs = 0;
    int StolenBasesPitcher = 0;

    int PitchCount = 0;
    int TotalStrikes = 0;
    int TotalBalls = 0;
    int FirstPitchStrikes = 0;
    int FirstPitchBalls = 0;

    double ERA = 0;
    double FirstPitchStrikePercentage = 0;  // 0 to 100
    double OpponentsBattingAverage = 0;

    int Appearances = 0;  // 1 for whoever pitched in the game

    // Not counted, but an export has a column for it.
    double WinLossPercentage = 0;
};

// A player at one position.
struct FielderStatsRecord : StatsKey, FieldingCredits, PickOffCounts {
    POSITION Position = POSITION::Bench;
    int TimePlayed = 0;  // in outs
    int Interference = 0;
    int StolenBasesAgainst = 0;  // as pitcher or as catcher

    // As catcher
    int PitchesReceived = 0;
    int DTSBatterOnBase = 0;
    int DTSRunnerOut = 0;
    int CSThrownOutSecond = 0;
    int CSThrownOutThird = 0;
    int CSThrownOutHome = 0;
    int CSPutOutHome = 0;
    int CaughtStealingCatcher = 0;  // at second and third only
    int StolenBaseAttemptsCatcher = 0;

    // Not counted, but an export has a column for it.
    int DoublePlays = 0;
};

// Each list is in the order in which its players were first met.
struct TeamGameStats {
    std::string TeamName;
    std::vector<GeneralStatsRecord> GeneralStats;
    std::vector<PitcherStatsRecord> PitcherStats;
    std::vector<FielderStatsRecord> FielderStats;

    // Each adds the record when it is missing, and gives its index from 1. GetGeneralIndex also notes the
    // position among the player's Positions.
    int GetGeneralIndex(const PlayerId& player, POSITION position);
    int GetPitcherIndex(const PlayerId& player);
    int GetFielderIndex(const PlayerId& player, POSITION position);

    // The records at those indexes. A reference holds until its list is next looked into.
    GeneralStatsRecord& General(const PlayerId& player, POSITION position);
    PitcherStatsRecord& Pitcher(const PlayerId& player);
    FielderStatsRecord& Fielder(const PlayerId& player, POSITION position);
};

// 0 where there is nothing to divide by.
constexpr double Rate(double part, double whole) { return whole > 0 ? part / whole : 0; }

}  // namespace tallyvane
