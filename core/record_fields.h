/*
 * Maps JSON keys to record members, one list for each record type, so that decoding and encoding
 * work from the same description. Nested records have lists of their own, which is how a game
 * reaches down through innings, halves and at-bats to single actions. The keys are part of the
 * file format: a member may be renamed, but its key has to stay for existing files to be read.
 */
#pragma once

#include <limits>

#include "core/game_record.h"
#include "core/json_records.h"

// The fields of game files and team files, for reading and writing alike; private to core.
namespace tallyvane::json {

// For a number that is put right after reading: it is not worth losing the game over.
inline constexpr Range kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// A tuple, since the member pointers differ in type. HasPosition looks for "Position" by this
// spelling in the encoded player, so the key has to be the same in both places.
template <>
inline constexpr auto kFields<PlayerRecord> = std::tuple{
    Field{"UniformNumber", &PlayerRecord::UniformNumber},
    Field{"Name", &PlayerRecord::Name},
    Field{"Position", &PlayerRecord::Position},
    Field{"Bats", &PlayerRecord::Bats},
    Field{"Throws", &PlayerRecord::Throws},
    Field{"BattingOrder", &PlayerRecord::BattingOrder},
    Field{"Key", &PlayerRecord::Key},
};

// RefToWholeEntry encodes an entry with this list and carries the keys that FielderRef lacks, such
// as Bats and InningStarted, over into the reference. A key added here therefore concerns stored
// references too.
template <>
inline constexpr auto kFields<LineupEntry> = std::tuple{
    Field{"Name", &LineupEntry::Name},
    Field{"UniformNumber", &LineupEntry::UniformNumber},
    Field{"Bats", &LineupEntry::Bats},
    Field{"Throws", &LineupEntry::Throws},
    Field{"Position", &LineupEntry::Position},
    Field{"BattingOrder", &LineupEntry::BattingOrder},
    Field{"Active", &LineupEntry::Active},
    Field{"InningStarted", &LineupEntry::InningStarted},
    Field{"AtBatIndexStarted", &LineupEntry::AtBatIndexStarted},
    Field{"TopHalf", &LineupEntry::TopHalf},
};

// Name, UniformNumber and Position share their spelling with LineupEntry, whose remaining keys a
// reference can hold only as unknown fields.
template <>
inline constexpr auto kFields<FielderRef> = std::tuple{
    Field{"Name", &FielderRef::Name},
    Field{"UniformNumber", &FielderRef::UniformNumber},
    Field{"Position", &FielderRef::Position},
    Field{"PutOutAssist", &FielderRef::PutOutAssist},
    // Of a pitcher of record alone.
    Field{"HomeTeam", &FielderRef::HomeTeam},
};

template <>
inline constexpr auto kFields<TeamInfoRecord> = std::tuple{
    Field{"TeamName", &TeamInfoRecord::TeamName},
    Field{"ManagerName", &TeamInfoRecord::ManagerName},
    Field{"CoachName", &TeamInfoRecord::CoachName},
    Field{"NumberOfFielders", &TeamInfoRecord::NumberOfFielders},
    Field{"NumberOfBatters", &TeamInfoRecord::NumberOfBatters},
};

// DecodeTeam takes a text for a team when it has TeamInfo or Players. NumberOfBatters is a value
// apart from the one in TeamInfo; setting one leaves the other.
template <>
inline constexpr auto kFields<TeamRecord> = std::tuple{
    Field{"TeamInfo", &TeamRecord::TeamInfo},
    Field{"Players", &TeamRecord::Players},
    Field{"UsingDH", &TeamRecord::UsingDH},
    Field{"DH", &TeamRecord::DH},
    Field{"NumberOfBatters", &TeamRecord::NumberOfBatters},
};

template <>
inline constexpr auto kFields<PitchCount> = std::tuple{
    Field{"Strikes", &PitchCount::Strikes},
    Field{"Balls", &PitchCount::Balls},
};

// PitchOf and the searches for a strikeout or a walk go by Action; they do not consult the stored
// Count.
template <>
inline constexpr auto kFields<ActionRecord> = std::tuple{
    Field{"Action", &ActionRecord::Action},
    Field{"Count", &ActionRecord::Count},
    Field{"AtBatIndex", &ActionRecord::AtBatIndex},
    // Of runners' events alone.
    Field{"PitchingSlot", &ActionRecord::PitchingSlot},
    Field{"BeforePlay", &ActionRecord::BeforePlay},
};

// A missing HighestEvent stays distinct from 0 in the record, though PitcherStretch treats both
// alike.
template <>
inline constexpr auto kFields<PitcherSlot> = std::tuple{
    Field{"Pitcher", &PitcherSlot::Pitcher},
    Field{"HighestEvent", &PitcherSlot::HighestEvent},
};

template <>
inline constexpr auto kFields<HitLocation> = std::tuple{
    Field{"x", &HitLocation::x},
    Field{"y", &HitLocation::y},
};

// A CountField names its list as well as its count, so that a decoded count does not exceed the
// list: 12 cannot stand beside ten actions. HighestSafeBase may be 0 or kHomePlate as far as this
// range goes; DecodeGame refuses those two only for a runner still on base. The UnusedList entries
// name no member, so no member here gives access to their content.
template <>
inline constexpr auto kFields<AtBatRecord> = std::tuple{
    Field{"Batter", &AtBatRecord::Batter},
    Field{"Runner", &AtBatRecord::Runner},
    Field{"ReplacedBatter", &AtBatRecord::ReplacedBatter},
    Field{"Pitchers", &AtBatRecord::Pitchers},
    Field{"ResponsiblePitcher", &AtBatRecord::ResponsiblePitcher},
    Field{"Strikes", &AtBatRecord::Strikes},
    Field{"Balls", &AtBatRecord::Balls},
    Field{"OnBase", &AtBatRecord::OnBase},
    Field{"OnBaseType", &AtBatRecord::OnBaseType},
    Field{"HighestSafeBase", &AtBatRecord::HighestSafeBase, {0, kHomePlate}},
    Field{"HitTo", &AtBatRecord::HitTo},
    Field{"RBIs", &AtBatRecord::RBIs},
    Field{"Score", &AtBatRecord::Score},
    Field{"EarnedRun", &AtBatRecord::EarnedRun},
    Field{"Out", &AtBatRecord::Out},
    Field{"OutType", &AtBatRecord::OutType},
    Field{"OutNumber", &AtBatRecord::OutNumber},
    Field{"Fielders", &AtBatRecord::Fielders},
    CountField{"NumberOfFielders", &AtBatRecord::NumberOfFielders, &AtBatRecord::Fielders},
    Field{"OnBaseFielders", &AtBatRecord::OnBaseFielders},
    CountField{"NumberOfOnBaseFielders", &AtBatRecord::NumberOfOnBaseFielders, &AtBatRecord::OnBaseFielders},
    Field{"BasePathErrors", &AtBatRecord::BasePathErrors},
    Field{"ErrorType", &AtBatRecord::ErrorType},
    Field{"BasePathsAdvance", &AtBatRecord::BasePathsAdvance},
    Field{"OtherErrors", &AtBatRecord::OtherErrors},
    Field{"OtherErrorType", &AtBatRecord::OtherErrorType},
    Field{"Actions", &AtBatRecord::Actions},
    CountField{"ActionCount", &AtBatRecord::ActionCount, &AtBatRecord::Actions},
    Field{"InPlayType", &AtBatRecord::InPlayType},
    Field{"InPlayOnHitAndRun", &AtBatRecord::InPlayOnHitAndRun},
    Field{"BattedBallVelocity", &AtBatRecord::BattedBallVelocity},
    Field{"HomeRunDistance", &AtBatRecord::HomeRunDistance},
    UnusedList{"PitchData"},
    UnusedList{"ErrorBases"},
};

// Batters and Fielders have counts to keep in step with them. AtBats has none: its length is the
// number of at-bats, and MoveDisplayIntoGame goes by that.
template <>
inline constexpr auto kFields<HalfInningRecord> = std::tuple{
    Field{"Runs", &HalfInningRecord::Runs},
    Field{"Hits", &HalfInningRecord::Hits},
    Field{"Errors", &HalfInningRecord::Errors},
    Field{"LeftOnBase", &HalfInningRecord::LeftOnBase},
    Field{"Batters", &HalfInningRecord::Batters},
    CountField{"NumberOfBatters", &HalfInningRecord::NumberOfBatters, &HalfInningRecord::Batters},
    Field{"Fielders", &HalfInningRecord::Fielders},
    CountField{"NumberOfFielders", &HalfInningRecord::NumberOfFielders, &HalfInningRecord::Fielders},
    Field{"AtBats", &HalfInningRecord::AtBats},
};

// A bottom half without play is a record with empty AtBats, which is how MoveDisplayIntoGame
// recognises it.
template <>
inline constexpr auto kFields<InningRecord> = std::tuple{
    Field{"Top", &InningRecord::Top},
    Field{"Bottom", &InningRecord::Bottom},
};

// A month of 0 passes the reading and costs only the date, which DropImpossibleDate then clears.
template <>
inline constexpr auto kFields<GameDate> = std::tuple{
    Field{"month", &GameDate::month, kAnyNumber},
    Field{"day", &GameDate::day},
    Field{"year", &GameDate::year},
};

template <>
inline constexpr auto kFields<GameTime> = std::tuple{
    Field{"hour", &GameTime::hour},
    Field{"min", &GameTime::min},
    Field{"ampm", &GameTime::ampm},
};

template <>
inline constexpr auto kFields<GameDuration> = std::tuple{
    Field{"hour", &GameDuration::hour},
    Field{"min", &GameDuration::min},
};

template <>
inline constexpr auto kFields<GameInfoRecord> = std::tuple{
    Field{"date", &GameInfoRecord::date},         Field{"time", &GameInfoRecord::time},
    Field{"location", &GameInfoRecord::location}, Field{"note", &GameInfoRecord::note},
    Field{"Duration", &GameInfoRecord::Duration}, Field{"Attendance", &GameInfoRecord::Attendance},
};

// These keys are in lower case, unlike the Top and Bottom of an inning.
template <>
inline constexpr auto kFields<ClosedLineups> = std::tuple{
    Field{"top", &ClosedLineups::top},
    Field{"bottom", &ClosedLineups::bottom},
};

// DecodeGame asks for Home and Visitor by these spellings before it reads the fields. The two
// display indexes take every int because MoveDisplayIntoGame brings them into the game afterwards:
// at-bat 40 in a half of six becomes 6.
template <>
inline constexpr auto kFields<GameRecord> = std::tuple{
    Field{"DisplayInningIndex", &GameRecord::DisplayInningIndex, kAnyNumber},
    Field{"TopHalf", &GameRecord::TopHalf},
    Field{"DisplayAtBatIndex", &GameRecord::DisplayAtBatIndex, kAnyNumber},
    Field{"SelectedBattingSlot", &GameRecord::SelectedBattingSlot},
    Field{"Home", &GameRecord::Home},
    Field{"Visitor", &GameRecord::Visitor},
    Field{"LineupIsSet", &GameRecord::LineupIsSet},
    Field{"Innings", &GameRecord::Innings},
    Field{"GameInfo", &GameRecord::GameInfo},
    Field{"fielderNameBoxes", &GameRecord::fielderNameBoxes},
    Field{"WinningPitcher", &GameRecord::WinningPitcher},
    Field{"SavingPitcher", &GameRecord::SavingPitcher},
    Field{"LosingPitcher", &GameRecord::LosingPitcher},
    Field{"HomeScore", &GameRecord::HomeScore},
    Field{"VisitorScore", &GameRecord::VisitorScore},
};

}  // namespace tallyvane::json
