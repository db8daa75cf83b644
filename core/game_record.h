#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/team_record.h"

// A game. The members are named as the fields of the game file; an optional one is absent from the file
// until it is first set. Every stored index counts from 1 (see core/one_based.h).
namespace tallyvane {

struct PitchCount {
    int Strikes = 0;
    int Balls = 0;
    FileExtras extras;

    bool operator==(const PitchCount&) const = default;
};

// One entry of an at-bat's log.
struct ActionRecord {
    ACTIONS Action = ACTIONS::NoAction;
    PitchCount Count;
    int AtBatIndex = 1;  // the at-bat then on show: for a runner's event, a later one than his own
    // For an event logged while a later at-bat is on show: that at-bat's pitcher slot (from 1) which was
    // current. Absent in older files, and wherever the at-bat on show is the action's own. Where that at-bat
    // was dropped for having no action of its own: 0 for the one who pitched the at-bat before, n for the
    // n-th who came in during it, absent for the last one on the mound.
    std::optional<int> PitchingSlot;
    // True on a runner's out that was made while the batter on show was still at the plate: his play had no
    // part in it. Absent in older files, and everywhere else.
    std::optional<bool> BeforePlay;
    FileExtras extras;

    bool operator==(const ActionRecord&) const = default;
};

struct PitcherSlot {
    std::optional<FielderRef> Pitcher;
    std::optional<int> HighestEvent;  // his last action; absent or 0: up to the end of the log
    FileExtras extras;

    bool operator==(const PitcherSlot&) const = default;
};

// A point of the scoring screen's content area.
struct HitLocation {
    double x = 0;
    double y = 0;
    FileExtras extras;

    bool operator==(const HitLocation&) const = default;
};

// One plate appearance and, after it, that player's way around the bases.
struct AtBatRecord {
    std::optional<LineupEntry> Batter;  // absent while the at-bat waits for its batter
    std::optional<LineupEntry> Runner;  // the batter, or whoever runs for him
    // The batter who left with two strikes, when Batter came in to finish the at-bat for him.
    std::optional<LineupEntry> ReplacedBatter;
    std::array<PitcherSlot, 3> Pitchers;  // filled from the first, without gaps
    FielderRef ResponsiblePitcher;

    // The deciding pitch is only logged, so the count stays a legal one.
    int Strikes = 0;
    int Balls = 0;

    bool OnBase = false;
    BATTER_ON_BASE OnBaseType = BATTER_ON_BASE::NotOnBase;
    int HighestSafeBase = 0;  // 0 to 4; an out is made at the base after it
    std::optional<HitLocation> HitTo;
    int RBIs = 0;
    bool Score = false;
    bool EarnedRun = false;  // meaningful while Score
    bool Out = false;
    PLAYER_OUT OutType = PLAYER_OUT::NotOut;
    int OutNumber = 0;  // meaningful while Out

    int NumberOfFielders = 0;
    std::vector<FielderRef> Fielders;  // in the order in which they handled the ball
    int NumberOfOnBaseFielders = 0;
    std::vector<FielderRef> OnBaseFielders;  // the catcher of a dropped third strike

    // Entry b: the error on which the runner reached base b. Gaps hold empty records.
    std::vector<FielderRef> BasePathErrors;
    std::vector<std::optional<ERROR_TYPE>> ErrorType;
    // Entry b: how the runner went on from base b. Gaps hold null.
    std::vector<std::optional<RUNNER_ADVANCE>> BasePathsAdvance;
    // The errors that extended the at-bat, and their kinds.
    std::vector<FielderRef> OtherErrors;
    std::optional<std::vector<std::optional<ERROR_TYPE>>> OtherErrorType;

    int ActionCount = 0;
    std::vector<ActionRecord> Actions;

    // Stored and never changed. So are PitchData and ErrorBases, two lists that are always empty.
    int InPlayType = 0;
    bool InPlayOnHitAndRun = false;
    int BattedBallVelocity = 0;
    int HomeRunDistance = 0;
    FileExtras extras;

    bool operator==(const AtBatRecord&) const = default;
};

struct HalfInningRecord {
    // As ComputeRHELOB last left them. The errors are those of the fielding team.
    int Runs = 0;
    std::optional<int> Hits;
    std::optional<int> Errors;
    std::optional<int> LeftOnBase;

    // Both histories reach back to the start of the game.
    int NumberOfBatters = 0;
    std::vector<LineupEntry> Batters;
    int NumberOfFielders = 0;
    std::vector<LineupEntry> Fielders;

    std::vector<AtBatRecord> AtBats;
    FileExtras extras;

    bool operator==(const HalfInningRecord&) const = default;
};

struct InningRecord {
    HalfInningRecord Top;     // the visitors bat
    HalfInningRecord Bottom;  // the home team bats
    FileExtras extras;

    bool operator==(const InningRecord&) const = default;
};

struct GameDate {
    int month = 1;  // 1 to 12
    int day = 1;
    int year = 2001;
    FileExtras extras;

    bool operator==(const GameDate&) const = default;
};

struct GameTime {
    int hour = 12;  // 1 to 12
    int min = 0;
    std::string ampm = "AM";
    FileExtras extras;

    bool operator==(const GameTime&) const = default;
};

// The texts that the scorer typed, or the number 0 that a report filled in.
struct GameDuration {
    NumberOrText hour;
    NumberOrText min;
    FileExtras extras;

    bool operator==(const GameDuration&) const = default;
};

struct GameInfoRecord {
    std::optional<GameDate> date;
    std::optional<GameTime> time;
    std::string location;
    std::string note;
    std::optional<GameDuration> Duration;
    NumberOrText Attendance;
    FileExtras extras;

    bool operator==(const GameInfoRecord&) const = default;
};

// Whether each batting order has been closed with "End Of Lineup".
struct ClosedLineups {
    bool top = false;
    bool bottom = false;
    FileExtras extras;

    bool operator==(const ClosedLineups&) const = default;
};

// Entry n: the scorer removed the label of position n from the field.
using RemovedPositions = std::array<bool, kLabelledPositions>;

// The content of a game file.
struct GameRecord {
    // The at-bat on show, which is the one being scored.
    int DisplayInningIndex = 1;
    bool TopHalf = true;
    int DisplayAtBatIndex = 1;
    int SelectedBattingSlot = 1;

    TeamRecord Home;
    TeamRecord Visitor;
    ClosedLineups LineupIsSet;
    std::vector<InningRecord> Innings;
    std::optional<GameInfoRecord> GameInfo;
    std::optional<RemovedPositions> fielderNameBoxes;

    // The pitchers of record: copies of their fielding entries, or one named "None" that the end-of-game
    // dialog offers.
    std::optional<FielderRef> WinningPitcher;
    std::optional<FielderRef> SavingPitcher;
    std::optional<FielderRef> LosingPitcher;
    std::optional<int> HomeScore;
    std::optional<int> VisitorScore;
    FileExtras extras;

    bool operator==(const GameRecord&) const = default;
};

}  // namespace tallyvane
