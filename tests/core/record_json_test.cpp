/*
 * Checks that games and teams survive the way from JSON to typed records and back. Most tests
 * start from one sample game, change a single place in its JSON with GameFileWith, and compare
 * what DecodeGame makes of it. Together they mark out three groups of input: other spellings that
 * mean the same game, odd values that still load, and files that are refused whole. Fields that
 * the records do not know must come back on saving, and fields that the file lacked must stay out
 * until they are set.
 */
#include "core/record_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <tuple>

#include "core/baseball.h"
#include "core/folder.h"

namespace tallyvane {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// JSON pointer to the first at-bat of the game, to which most cases add a field name.
const std::string kAtBat = "/Innings/0/Top/AtBats/0";

// Every field of every record, some that we don't know, and records that lack most of theirs.
json GameFile() {
    // The file is read anew on each call, so a test may change its copy freely.
    return json::parse(*Folder(TALLYVANE_SOURCE_DIR "/tests/core/data").Read("every_field.gam"));
}

// The value is JSON text, which goes in unparsed; "" removes the field.
std::string GameFileWith(const std::string& path, const std::string& value) {
    json file = GameFile();
    const json::json_pointer pointer(path);
    if (value.empty()) {
        // erase takes the last step of the path as a key, so what is removed here must be the
        // field of an object, not an element of an array.
        file[pointer.parent_pointer()].erase(pointer.back());
        return file.dump();
    }
    // The mark is swapped for the value after dumping, so text such as 1e999 or very deep nesting
    // reaches the decoder without passing through the JSON library here. That needs a sample
    // without a string "@" of its own, as the first one found is replaced.
    file[pointer] = "@";
    std::string text = file.dump();
    return text.replace(text.find("\"@\""), 3, value);
}

AtBatRecord& FirstAtBat(GameRecord& game) { return game.Innings.at(0).Top.AtBats.at(0); }

TEST(GameJson, ComesBackAsTheSameValue) {
    const auto game = DecodeGame(GameFile().dump());
    ASSERT_TRUE(game);
    // Both sides are parsed and dumped again, so the order of keys does not matter. The indent
    // puts each value on its own line, which keeps the report of a difference short.
    EXPECT_EQ(json::parse(EncodeGame(*game)).dump(1), GameFile().dump(1));
}

TEST(GameJson, FillsTheTypedRecords) {
    GameRecord game = DecodeGame(GameFile().dump()).value();
    const AtBatRecord& atBat = FirstAtBat(game);
    EXPECT_EQ(atBat.Batter->UniformNumber, "00");
    EXPECT_EQ(atBat.OnBaseType, BATTER_ON_BASE::Double);
    EXPECT_EQ(atBat.HitTo->x, 301.25);
    // An entry without a value keeps its place in the list; dropping it would shift the later legs
    // to other bases.
    EXPECT_THAT(atBat.BasePathsAdvance, ElementsAre(std::nullopt, RUNNER_ADVANCE::ErrorRunner));
    EXPECT_THAT(atBat.ErrorType, ElementsAre(std::nullopt, ERROR_TYPE::NoError, ERROR_TYPE::ThrowingError));
    EXPECT_EQ(atBat.BasePathErrors.at(0), FielderRef{});
    EXPECT_EQ(atBat.BasePathErrors.at(2), RefTo(PositionPlaceholder(POSITION::ShortStop)));
    EXPECT_EQ(atBat.Actions.at(1).PitchingSlot, 1);
    EXPECT_EQ(atBat.Actions.at(1).BeforePlay, true);
    EXPECT_FALSE(atBat.Actions.at(0).BeforePlay);
    ASSERT_TRUE(atBat.ReplacedBatter);
    EXPECT_EQ(atBat.ReplacedBatter->Name, "Al");
    // Unknown fields travel as JSON text inside the very record they were found in, here the
    // replaced batter and further down the at-bat.
    EXPECT_EQ(atBat.ReplacedBatter->extras.unknownFields, R"({"Bench":2})");
    EXPECT_FALSE(game.Innings.at(0).Top.AtBats.at(1).ReplacedBatter);
    EXPECT_EQ(atBat.extras.unknownFields, R"({"PitchData":[88,91],"Weather":{"wind":[1.5,null]}})");
}

TEST(GameJson, ANewAtBatHasExactlyItsFirstFields) {
    GameRecord game;
    game.Innings.emplace_back().Top.AtBats.emplace_back();
    const std::string text = EncodeGame(game);
    // Fields without a value, such as Batter and HitTo, are left out altogether, while counts,
    // flags and empty lists are written.
    EXPECT_EQ(json::parse(text)[json::json_pointer(kAtBat)], json::parse(R"({
        "Pitchers": [{}, {}, {}], "PitchData": [], "ResponsiblePitcher": {}, "Strikes": 0, "Balls": 0,
        "OnBase": false, "OnBaseType": 0, "HighestSafeBase": 0, "RBIs": 0, "Out": false, "OutType": 0,
        "Score": false, "EarnedRun": false, "OutNumber": 0, "NumberOfFielders": 0, "Fielders": [],
        "NumberOfOnBaseFielders": 0, "OnBaseFielders": [], "BasePathErrors": [], "ErrorType": [],
        "ErrorBases": [], "OtherErrors": [], "BasePathsAdvance": [], "ActionCount": 0, "Actions": [],
        "InPlayType": 0, "BattedBallVelocity": 0, "HomeRunDistance": 0, "InPlayOnHitAndRun": false})"));
    // PitchData was written as an empty list, yet the game read back must equal one that was never
    // saved.
    EXPECT_EQ(DecodeGame(text), game);
}

TEST(GameJson, AFieldThatTheFileLackedIsWrittenOnceItIsSet) {
    GameRecord game = DecodeGame(GameFileWith("/TopHalf", "")).value();
    EXPECT_FALSE(game.TopHalf);
    game.TopHalf = true;
    AtBatRecord& bare = game.Innings.at(0).Top.AtBats.at(1);
    // This at-bat came from a record with few fields. A field that was missing may be left out on
    // saving just as long as it is unset, or the strike and the action would be lost.
    bare.Strikes = 1;
    bare.Actions.push_back({ACTIONS::aStrike});
    // The count goes with the list: RefusesWhatIsNoUsableGame shows that a wrong ActionCount keeps
    // a game from loading.
    bare.ActionCount = 1;
    EXPECT_EQ(DecodeGame(EncodeGame(game)), game);
}

TEST(GameJson, OtherSpellingsReadAsTheSameGame) {
    // An empty list and an empty object are interchangeable in these places, 3.0 is the whole
    // number 3, and a count that is left out reads like the one that was there.
    const std::pair<std::string, std::string> cases[] = {
        {kAtBat + "/Pitchers/2", "[]"},
        {kAtBat + "/BasePathErrors/0", "[]"},
        {kAtBat + "/ErrorType/0", "[]"},
        {kAtBat + "/ErrorBases", "{}"},
        {kAtBat + "/Balls", "3.0"},
        {kAtBat + "/ActionCount", ""},
        {kAtBat + "/Score", ""},
        {"/Innings/0/Top/AtBats/1/Pitchers", "[{}]"},
        {"/Innings/0/Bottom/AtBats", "{}"},
        {"/Innings/0/Top/NumberOfBatters", ""},
        {"/SavingPitcher", "[]"},
        {"/fielderNameBoxes", "[false, true]"},
    };
    const GameRecord game = DecodeGame(GameFile().dump()).value();
    for (const auto& [path, value] : cases) EXPECT_EQ(DecodeGame(GameFileWith(path, value)), game) << path;
}

TEST(GameJson, LoadsTheOdditiesThatScoringLeavesBehind) {
    // The limits are looser than the rules of the game: 9 strikes, 7 RBIs or 31 February still
    // load, while a negative number of balls is refused in the next test.
    const std::pair<std::string, std::string> cases[] = {
        {kAtBat + "/RBIs", "7"},
        {kAtBat + "/Strikes", "9"},
        {kAtBat + "/OutNumber", "12"},
        {kAtBat + "/HitTo/x", "-40.5"},
        {kAtBat + "/Actions/0/AtBatIndex", "30"},
        {kAtBat + "/Pitchers/0/HighestEvent", "30"},
        {kAtBat + "/Batter/InningStarted", "30"},
        {kAtBat + "/Batter/BattingOrder", ""},
        {"/Home/NumberOfBatters", "0"},
        {"/GameInfo/date", R"({"month": 2, "day": 31, "year": 1999})"},
    };
    for (const auto& [path, value] : cases) EXPECT_TRUE(DecodeGame(GameFileWith(path, value))) << path;
}

TEST(GameJson, RefusesWhatIsNoUsableGame) {
    // Half a million nested lists would exhaust the stack of a reader that calls itself for each
    // level. They must be refused under an unknown field too, as those are kept as well.
    const std::string abyss = std::string(500'000, '[') + std::string(500'000, ']');
    // Several values lie just past a limit: position 32, a fourth pitcher, half a ball. 257 would
    // pass for 1 if it were cut to a byte before the check.
    const std::pair<std::string, std::string> cases[] = {
        {"/Innings", "[]"},
        {"/Innings", R"({"1": {}})"},
        {"/Innings/0", "7"},
        {"/Innings/0", abyss},
        {"/Unheard", abyss},
        {"/Home", ""},
        {"/TopHalf", "1"},
        {"/Home/Players/0/Name", "true"},
        {"/Home/Players/0/Position", "32"},
        {"/Home/Players/0/UniformNumber", "1e300"},
        {"/Innings/0/Top/NumberOfFielders", "2"},
        {kAtBat + "/ActionCount", "3"},
        {kAtBat + "/Actions/0/Action", "19"},
        {kAtBat + "/OutType", "257"},
        {kAtBat + "/BasePathsAdvance/0", "22"},
        {kAtBat + "/Pitchers/3", "{}"},
        {kAtBat + "/Balls", "-1"},
        {kAtBat + "/Balls", "1.5"},
        {kAtBat + "/Balls", "\"1\""},
        {kAtBat + "/RBIs", "2000000"},
        {kAtBat + "/HitTo/y", "1e999"},
        {kAtBat + "/HighestSafeBase", "5"},
        {"/Innings/0/Top/AtBats/1", R"({"OnBase": true, "HighestSafeBase": 0})"},
        {"/Innings/0/Bottom/AtBats/0", R"({"OnBase": true, "HighestSafeBase": 4})"},
    };
    for (const auto& [path, value] : cases) {
        // The cut keeps a million brackets out of the message.
        EXPECT_FALSE(DecodeGame(GameFileWith(path, value))) << path << " " << value.substr(0, 50);
    }
    for (const std::string& text :
         {std::string(), std::string("null"), abyss, GameFile().dump().substr(0, 900)}) {
        EXPECT_FALSE(DecodeGame(text));
        EXPECT_FALSE(DecodeTeam(text));
    }
}

TEST(GameJson, MovesADisplayPositionBeyondTheGameToTheNearestAtBat) {
    using Position = std::tuple<int, bool, int>;  // inning, top half, at-bat
    // Innings and at-bats count from 1. At-bat 50'000 comes back as 2, the last of that half, and
    // -3 as 1. For an inning that does not exist the half can change too: the bottom of the 9th
    // becomes the top of the 1st.
    const std::pair<Position, Position> cases[] = {
        {{1, true, 50'000}, {1, true, 2}}, {{1, true, -3}, {1, true, 1}}, {{1, false, 4}, {1, false, 1}},
        {{9, false, 1}, {1, true, 2}},     {{0, false, 2}, {1, true, 1}},
    };
    for (const auto& [stored, moved] : cases) {
        GameRecord game = DecodeGame(GameFile().dump()).value();
        std::tie(game.DisplayInningIndex, game.TopHalf, game.DisplayAtBatIndex) = stored;
        // The position is stored as it stands and must have been put right by the time the game is
        // read back.
        game = DecodeGame(EncodeGame(game)).value();
        EXPECT_EQ(Position(game.DisplayInningIndex, game.TopHalf, game.DisplayAtBatIndex), moved);
    }
}

TEST(GameJson, AnImpossibleMonthCostsOnlyTheDate) {
    // Unlike other numbers out of range, this one does not refuse the file: the date is empty,
    // while the time beside it stays.
    const GameRecord game = DecodeGame(GameFileWith("/GameInfo/date/month", "13")).value();
    EXPECT_FALSE(game.GameInfo->date);
    EXPECT_TRUE(game.GameInfo->time);
}

TEST(GameJson, AReferenceToAWholeEntryIsStoredAsThatEntry) {
    GameRecord game = DecodeGame(GameFile().dump()).value();
    game.LosingPitcher = RefToWholeEntry(game.Innings.at(0).Top.Fielders.at(0));
    const json file = json::parse(EncodeGame(game));
    // The reference is written with all the fields of the lineup entry, so the two objects are
    // equal in the file.
    EXPECT_EQ(file["LosingPitcher"], file["Innings"][0]["Top"]["Fielders"][0]);
    EXPECT_EQ(DecodeGame(file.dump()), game);
}

TEST(TeamJson, AnyTextCanBeSaved) {
    TeamRecord team;
    // The first name holds a lone byte and a cut-off character, neither of them valid UTF-8. Its
    // literal is split because the escape \xF1 would otherwise take the following "a" as a hex
    // digit. The second is given its length of 8, since it contains a zero byte.
    team.TeamInfo = {
        "Pe\xF1"
        "a \xE2\x82",
        std::string("\"a\\b\"\n\0{", 8), "Peña ⚾"};
    const TeamInfoRecord read = DecodeTeam(EncodeTeam(team)).value().TeamInfo;
    // Each broken sequence becomes one replacement character, also the one of two bytes.
    EXPECT_EQ(read.TeamName, "Pe\uFFFDa \uFFFD");
    EXPECT_EQ(read.ManagerName, team.TeamInfo.ManagerName);
    EXPECT_EQ(read.CoachName, team.TeamInfo.CoachName);
}

TEST(TeamJson, ATeamIsToldFromOtherObjects) {
    // A team inside a game has the same form as a team file, so the home team can stand in for
    // one. Each decoder must refuse the other's object.
    const json home = GameFile()["Home"];
    EXPECT_EQ(json::parse(EncodeTeam(DecodeTeam(home.dump()).value())), home);
    EXPECT_FALSE(DecodeTeam(GameFile().dump()));
    EXPECT_FALSE(DecodeTeam("{}"));
    EXPECT_FALSE(DecodeGame(home.dump()));
}

}  // namespace
}  // namespace tallyvane
