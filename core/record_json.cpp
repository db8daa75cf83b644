/*
 * Decodes JSON into records and encodes them again, with the field lists doing the work member by
 * member. A game is first checked for its required keys, its fields, its innings and its runners,
 * and a failure refuses it. Only then are its display position and date put right, since the
 * position can be moved only within existing innings.
 */
#include "core/record_json.h"

#include <algorithm>

#include "core/baseball.h"
#include "core/record_fields.h"

namespace tallyvane {
namespace {

// Neither 0 nor home is a base on which a runner can still be standing.
bool IsStrayRunner(const AtBatRecord& atBat) {
    return IsRunnerOnBase(atBat) && IsOneOf(atBat.HighestSafeBase, 0, kHomePlate);
}

bool HasStrayRunner(const InningRecord& inning) {
    return std::ranges::any_of(inning.Top.AtBats, IsStrayRunner) ||
           std::ranges::any_of(inning.Bottom.AtBats, IsStrayRunner);
}

// Needs at least one inning, as back() and the clamp to Count are undefined for an empty list.
// Inning 9 of a game with seven becomes the last at-bat of the seventh, in the bottom half if that
// has at-bats and otherwise in the top.
void MoveDisplayIntoGame(GameRecord& game) {
    int atBat = game.DisplayAtBatIndex;
    if (game.DisplayInningIndex < 1) {
        game.TopHalf = true;
        atBat = 1;
    } else if (game.DisplayInningIndex > Count(game.Innings)) {
        game.TopHalf = game.Innings.back().Bottom.AtBats.empty();
        atBat = json::kAnyNumber.most;
    }
    game.DisplayInningIndex = std::clamp(game.DisplayInningIndex, 1, Count(game.Innings));
    const HalfInningRecord& half = HalfOf(Nth(game.Innings, game.DisplayInningIndex), game.TopHalf);
    // The inner max keeps the upper bound at 1 for an empty half, since clamp needs its bounds in
    // order.
    game.DisplayAtBatIndex = std::clamp(atBat, 1, std::max(1, Count(half.AtBats)));
}

// The game-details screen offers today for a game without a date.
void DropImpossibleDate(GameInfoRecord& info) {
    if (info.date && FindNth(months, info.date->month) == nullptr) info.date.reset();
}

}  // namespace

std::optional<GameRecord> DecodeGame(std::string_view json) {
    const json::Value value = json::Parse(json);
    GameRecord game;
    if (!value.contains("Home") || !value.contains("Visitor") || !json::Read(value, game))
        return std::nullopt;
    if (game.Innings.empty() || std::ranges::any_of(game.Innings, HasStrayRunner)) return std::nullopt;
    MoveDisplayIntoGame(game);
    if (game.GameInfo) DropImpossibleDate(*game.GameInfo);
    return game;
}

std::optional<TeamRecord> DecodeTeam(std::string_view json) {
    const json::Value value = json::Parse(json);
    const bool isTeam = value.contains("TeamInfo") || value.contains("Players");
    TeamRecord team;
    if (!isTeam || !json::Read(value, team)) return std::nullopt;
    return team;
}

std::optional<GameRecord> ReadGame(std::string_view fileName, const Folder& folder) {
    const std::optional<std::string> text = jsonFile(fileName, folder);
    return text ? DecodeGame(*text) : std::nullopt;
}

std::optional<TeamRecord> ReadTeam(std::string_view fileName, const Folder& folder) {
    const std::optional<std::string> text = jsonFile(fileName, folder);
    return text ? DecodeTeam(*text) : std::nullopt;
}

std::string EncodeGame(const GameRecord& game) { return json::Encode(game); }
std::string EncodeTeam(const TeamRecord& team) { return json::Encode(team); }

bool HasPosition(const PlayerRecord& player) {
    // Bench is also what a record holds when its file named no position; encoding the player again
    // shows whether the key is there.
    return player.Position != POSITION::Bench || json::Parse(json::Encode(player)).contains("Position");
}

FielderRef RefToWholeEntry(const LineupEntry& entry) {
    FielderRef ref = RefTo(entry);
    json::KeepUnknownFields(json::Parse(json::Encode(entry)), ref);
    return ref;
}

}  // namespace tallyvane
