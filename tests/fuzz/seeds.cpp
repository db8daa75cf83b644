/*
 * Makes the starting files for the readers from three sources: files in the source tree, random
 * games played here, and settings saved by the app's own code. CSV files and listings are written
 * out by hand. Readers are expected to accept all of them whole.
 */
#include "tests/fuzz/seeds.h"

#include "core/record_json.h"
#include "core/settings.h"
#include "tests/random/random_scorer.h"

namespace tallyvane {
namespace {

std::string ProjectFile(const char* folder, std::string_view name) {
    return *Folder(std::filesystem::path(TALLYVANE_SOURCE_DIR) / folder).Read(name);
}

std::string EveryField() { return ProjectFile("tests/core/data", "every_field.gam"); }

std::string SavedAfter(std::uint32_t dice, int gestures) {
    // The same dice and number of gestures repeat the same game.
    RandomScorer random(dice);
    while (gestures-- > 0) random.Step();
    random.Screen().Reopen();
    return *random.Screen().documents.Read("Game.gam");
}

std::string SavedFile(std::string_view name, const Settings& settings) {
    const TemporaryFolder temporary;
    const Folder documents(temporary.Path());
    // The text is read out before the temporary folder goes. A failed save gives an empty file.
    return saveConfig(settings, documents) ? *documents.Read(name) : "";
}

}  // namespace

// Mostly short games, of which many more can be tried in the same time.
std::vector<std::string> GameSeeds() {
    std::vector<std::string> seeds{ProjectFile("assets", "Sample.gam"), EveryField(), SavedAfter(1, 2000)};
    // These have 15, 30 and so on up to 300 gestures.
    for (int n = 1; n <= 20; ++n) seeds.push_back(SavedAfter(n, 15 * n));
    return seeds;
}

std::vector<std::string> TeamSeeds() {
    return {ProjectFile("assets", "Harbor Herons.tem"), ProjectFile("assets", "Mesa Foxes.tem"),
            EncodeTeam(DecodeGame(EveryField()).value().Home)};
}

std::vector<std::string> SettingsSeeds() {
    // Both differ from the default rules, for which TrySettings would return false.
    return {
        SavedFile(kSettingsFile, {{.InningsPerGame = 7}}),
        SavedFile(kSettingsFile, {{2, 3, 4, 6, 5, true, false, true, false, "a@club.example", "#Búhos"}})};
}

std::vector<std::string> ServerListSeeds() {
    const ServerRecord league{"League", "ftp.league.example:2121", "scorer", "UP_hj=", "games", true};
    const ServerRecord deleted{.name = "Old", .subdir = "", .remove = true};
    // The deleted server stands between two others, so dropping it moves "Club" from third to
    // second place.
    return {SavedFile(kServerListFile, {.gServers = {league, deleted, {.name = "Club"}}})};
}

std::vector<std::string> TeamCsvSeeds() {
    // The second file has a byte order mark, mixed line ends, blank lines, a number that is none,
    // and doubled quotes: its team is called Owls, "B".
    return {"Tigers\nManager,Ann,Coach,Bob\nNumber,Name,Position\n12,Jo Ray,SS,1,RH,RH,k1\n00,Al,Pitcher\n",
            "\xEF\xBB\xBF\"Owls, \"\"B\"\"\"\r\n,,,\r\n\r\n7,\"Peña, Zoë\",1B,,SH,LH\r\r\n\r\nx,,DH"};
}

std::vector<std::string> ListingSeeds() {
    return {"Owls.tem\r\nTigers.CSV\r\nOwls at Tigers.gam\r\n",
            "\xEF\xBB\xBF[..]\n[2024]\na.csv\n../b.tem\nqorv.cfg\nserver.cfg\n..\n"};
}

}  // namespace tallyvane
