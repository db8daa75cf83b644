/*
 * Puts one file of a given kind through its decoder and then through what follows on it: views,
 * reports, undo, saving and more scoring. Nearly all results are dropped, because the calls are
 * made for the faults they may throw, while broken expectations go through Require. The kinds
 * build on each other: an imported CSV goes on as a team file, a team file starts a game, and both
 * settings readers share one read, save and read again. The random steps are seeded from the bytes
 * of the file.
 */
#include "tests/fuzz/readers.h"

#include "core/imported_file.h"
#include "core/listing.h"
#include "core/notation.h"
#include "core/player_picker.h"
#include "core/record_json.h"
#include "core/scrambler.h"
#include "core/server_list.h"
#include "core/team_csv.h"
#include "core/utilities.h"
#include "scoring/book/action_log.h"
#include "scoring/book/cursor.h"
#include "scoring/book/innings.h"
#include "scoring/book/invariants.h"
#include "scoring/view/spray_chart.h"
#include "tests/random/game_checks.h"
#include "tests/random/random_scorer.h"
#include "tests/support/require.h"

namespace tallyvane {
namespace {

// The same file meets the same rules and touches again.
std::uint32_t SeedFor(std::string_view file) { return std::hash<std::string_view>{}(file); }

// Moves the display of the live game itself, because the views are derived from the scorer's
// state. The half inning has to be shown before its at bats are counted.
void DrawEveryAtBat(Scorer& scorer) {
    GameRecord& game = scorer.Game();
    const GameRecord before = game;
    for (int inning = 1; inning <= Count(game.Innings); ++inning) {
        for (const bool topHalf : {true, false}) {
            ShowEndOfHalfInning(game, inning, topHalf);
            for (int index = Count(getCurrentHalfInning(game).AtBats); index >= 1; --index) {
                ShowAtBat(game, index);
                DeriveViews(scorer.State());
            }
        }
    }
    // Without this, the later steps would begin at the last half inning shown and not where the
    // game was opened.
    game = before;
}

// Chance alone would seldom take back just the play that is odd.
void UndoEveryAtBat(GameRecord game, RandomScorer& random) {
    // The game is a copy, so the undos pile up here and leave the scorer's own game as it is.
    for (int inning = 1; inning <= Count(game.Innings); ++inning) {
        for (const bool topHalf : {true, false}) {
            game.DisplayInningIndex = inning;
            game.TopHalf = topHalf;
            // The count is read again for each index, so an undo that shortens the list also ends
            // the walk earlier.
            for (int index = 1; index <= Count(getCurrentHalfInning(game).AtBats); ++index) {
                for (int times = random.Between(1, 3); times > 0; --times) undoAction(game, index);
            }
        }
    }
    Require(DecodeGame(EncodeGame(game)).has_value(), "the game does not load after an undo");
}

void DrawSprayChart(RandomScorer& random) {
    SprayChart chart(random.Screen().Game());
    for (int team = 1; team <= 2; ++team) {
        for (const auto role : {SprayChart::Role::Pitcher, SprayChart::Role::Batter}) {
            chart.Dots();
            chart.onFilterButton(role);
            // The rows are counted after the filter button, so that the choice falls among those
            // of the role just set.
            chart.onRowChosen(random.Between(1, Count(chart.Rows())));
            chart.FilterLabel(role);
        }
        // Inside the loop the dots are drawn before a row is chosen. This call draws them for the
        // batter chosen last, before the teams change.
        chart.Dots();
        chart.SwitchBattingTeam();
    }
}

void Report(Scorer& scorer) { WriteReports(scorer.Game(), scorer, {Side::BOTH}); }

void ScoreOn(RandomScorer& random, int gestures) {
    for (int gesture = 1; gesture <= gestures; ++gesture) {
        random.Step();
        // 200 gestures derive the views 20 times, which keeps a long run quick.
        if (gesture % 10 == 0) DeriveViews(random.Screen().State());
    }
    random.Screen().Reopen();
}

void StartGameOf(std::string_view teamFile) {
    RandomScorer random(SeedFor(teamFile));
    // The game is opened by file name, so the file must be in the folder first. Both sides use it
    // and thus have the same players.
    Require(random.Screen().documents.Write("Team.tem", teamFile));
    random.Open({.HomeFileName = "Team.tem", .VisitorFileName = "Team.tem"});
    ScoreOn(random, 100);
    Report(random.Screen());
}

// What a start of the app makes of the file, which the start after it has to find again.
Settings StartWith(std::string_view name, std::string_view file) {
    const TemporaryFolder temporary;
    const Folder documents(temporary.Path());
    Require(documents.Write(name, file));
    Settings first = readConfig(documents, documents);
    // This has to come before the save below, which may rewrite the file.
    Require(jsonFile(name, documents) == file, "reading has changed the file");

    Require(saveConfig(first, documents));
    const Settings second = readConfig(documents, documents);
    Require(second.gLeagueOptions == first.gLeagueOptions && second.gServers == first.gServers,
            "the settings do not read back as they were written");
    return first;
}

}  // namespace

bool TryGame(std::string_view file) {
    const std::optional<GameRecord> read = DecodeGame(file);
    if (!read) return false;
    RequireReadsBack(*read);
    // The app takes up the game as mended; one that it refuses is still scored on, to be safe.
    const std::optional<GameRecord> game = MendedGame(*read, {}).value_or(*read);

    RandomScorer random(SeedFor(file));
    Scorer& scorer = random.Screen();
    // Damaged games that still load are to be scored on too, so the scorer's own check is off
    // before the game is opened.
    scorer.checksGame = false;
    random.Open({.game = game, .GameInfo = game->GameInfo});
    DrawEveryAtBat(scorer);
    DrawSprayChart(random);
    UndoEveryAtBat(*game, random);
    Report(scorer);
    ScoreOn(random, 200);
    return true;
}

bool TryTeam(std::string_view file) {
    const std::optional<TeamRecord> team = DecodeTeam(file);
    if (!team) return false;
    // Optionals are compared, so a written team that no longer decodes fails here as well.
    Require(DecodeTeam(EncodeTeam(*team)) == team, "the team does not read back as it was written");
    for (const PlayerRecord& player : team->Players) {
        RosterLine(player);
        PickerRowsOf(player);
    }
    StartGameOf(file);
    return true;
}

bool TrySettings(std::string_view file) {
    const LeagueOptions rules = StartWith(kSettingsFile, file).gLeagueOptions;
    // A file that spells out the default rules also counts as one from which nothing was loaded.
    if (rules == LeagueOptions{}) return false;

    RandomScorer random(SeedFor(file));
    random.Screen().rules = rules;
    ScoreOn(random, 100);
    Report(random.Screen());
    return true;
}

bool TryServerList(std::string_view file) {
    Settings settings = StartWith(kServerListFile, file);
    for (const int number : ListedServers(settings)) {
        const ServerRecord& server = Nth(settings.gServers, number);
        ServerRowText(server);
        RemotePath(server, "Game.gam");
        Require(encryptString(unencryptString(server.pass, 7), 7) == server.pass, "a password is garbled");
    }
    DropDeletedServers(settings);
    // Number 0 has to mean no default server, and another number has to find one even after the
    // deleted servers are gone.
    Require((DefaultServer(settings) != nullptr) == (settings.gDefaultServer != 0), "no such default server");
    return !settings.gServers.empty();
}

bool TryTeamCsv(std::string_view file) {
    const Result<TeamRecord> team = DecodeTeamCsv(file);
    if (!team) return false;
    Require(TryTeam(EncodeTeam(*team)), "the imported team does not load");
    return true;
}

bool TryListing(std::string_view file) {
    const std::vector<std::string> entries = ListingEntries(file);
    for (const std::string& entry : entries) {
        Require(!entry.empty() && std::ranges::none_of(entry, IsControlCharacter), "an entry is no line");
        if (stringIsDir(entry)) continue;
        const Result<std::string> name = ImportedName(entry);
        if (!name) continue;
        const std::filesystem::path path = std::filesystem::path("/documents") / *name;
        // The path is worked out as text, without the disk: "../b.tem" would become "/b.tem",
        // whose parent is "/". The name "." needs its own test, because "/documents/." becomes
        // "/documents/", whose parent is still "/documents".
        Require(path.lexically_normal().parent_path() == "/documents" && *name != ".",
                "a name leads outside");
        Require(*name != kSettingsFile && *name != kServerListFile, "an import would replace the settings");
    }
    return !entries.empty();
}

}  // namespace tallyvane
