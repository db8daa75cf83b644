// random_taps SEED STEPS: works the real app by chance. Each start of the app has its own documents folder
// and the next seed, so one that fails can be played again alone.

#include <fmt/format.h>

#include <QRegularExpression>

#include <map>
#include <set>

#include "tests/driver/game_watch.h"
#include "tests/driver/offscreen.h"
#include "tests/driver/sight.h"
#include "tests/random/random_hand.h"
#include "tests/support/servers.h"

namespace tallyvane {
namespace {

// A start ends here even if the app still runs, so 5000 steps take at least five starts.
constexpr long kStepsOfAStart = 1000;
constexpr int kStepsRecalled = 20;
// Indexed by the value of SceneName, so the order has to follow that enum.
constexpr std::array kSceneNames{"index", "games",    "newgame", "gameinfo", "startgame",
                                 "teams", "editteam", "import",  "options",  "tutorial"};

// All that the app is told of, each on loopback.
struct Servers {
    FtpServer ftp;
    WebServer web;
    TwitterServer twitter;
    std::string deadHost = DeadHost();
};

// One tally serves all the starts of a run, and its steps decide when the run is over.
struct Tally {
    long steps = 0;
    int starts = 0;
    int deepestInning = 0;
    std::set<GAME_MODE> modes;
    std::map<std::string, long> scenes;  // and the steps taken on each
    std::map<std::string, long> views;
};

BuildSettings BuildFor(const Servers& servers, bool android) {
    BuildSettings build = servers.twitter.Serving(ConfiguredSettings());
    build.android = android;
    // All five addresses lead to the local web server. Another address in BuildSettings has to
    // join this list, or the app keeps the configured one.
    for (std::string* url : {&build.makerSiteURL, &build.helpVideosURL, &build.cloudSiteURL,
                             &build.cloudTeamsURL, &build.cloudGamesURL}) {
        *url = servers.web.Url();
    }
    return build;
}

// The samples, also on the servers, and a default server.
bool Furnish(const Folder& documents, const Servers& servers, const BuildSettings& build) {
    const Folder assets(TALLYVANE_SOURCE_DIR "/assets");
    Settings settings = readConfig(documents, assets);
    settings.gServers.push_back(ServerFor(servers.ftp.Login(), build, {.name = "League", .isDefault = true}));
    const auto serve = [&](std::string_view name) {
        return copyFile(name, assets, name, servers.ftp.Files()) &&
               copyFile(name, assets, name, servers.web.Files());
    };
    // Stops at the first copy that fails, and the start is then given up before the app exists.
    return saveConfig(settings, documents) && std::ranges::all_of(kSampleFiles, serve);
}

void CountStep(DrivenApp& app, Tally& tally) {
    ++tally.steps;
    // Both value() and at() throw, so a step that ends without a scene, or on one beyond the list,
    // ends the run.
    ++tally.scenes[kSceneNames.at(static_cast<std::size_t>(app.Parts().scenes.CurrentName().value()))];

    // Qt names the class of a QML type after its file, with a suffix: ScorePane_QMLTYPE_12 would
    // be counted as ScorePane. Static, so the pattern is compiled only once.
    static const QRegularExpression kView(
        R"(^(\w+(Pane|Panel|Layer|Chooser|Wheel|Page)|AlertBox|PopupList)_QML)");
    // A set, so three panes of one kind on the screen add one to their count and not three.
    std::set<std::string> views;
    for (const QQuickItem* item : VisibleItems(app.Content())) {
        const auto match = kView.match(item->metaObject()->className());
        if (match.hasMatch()) views.insert(match.captured(1).toStdString());
    }
    for (const std::string& view : views) ++tally.views[view];

    if (const ScoringScene* scoring = ScoringSceneOf(app)) {
        tally.modes.insert(scoring->State().gameMode);
        tally.deepestInning = std::max(tally.deepestInning, scoring->State().currentGame.DisplayInningIndex);
    }
}

// Gives a server or the web engine a moment, so that its answer comes between two steps.
void Linger(DrivenApp& app) {
    // The condition counts its own calls and holds at the sixth, when rounds is 6. It waits for no
    // particular answer, so it is no fault if none comes.
    app.WaitUntil([rounds = 0]() mutable { return ++rounds > 5; });
}

Result<> PlayOneStart(std::uint32_t seed, long lastStep, Tally& tally) {
    // The servers and the folder are declared before the app and so outlive it; it can still use
    // them while it shuts down.
    const Servers servers;
    const TemporaryFolder folder;
    // Even seeds play the Android build and odd ones the other, so a replayed seed gets the same
    // build.
    const BuildSettings build = BuildFor(servers, seed % 2 == 0);
    if (!Furnish(Folder(folder.Path()), servers, build)) return Failure{"no sample files"};

    DrivenApp app(folder.Path(), build);
    app.CheckAfterEachStep(GameWatch(app));
    RandomHand hand(seed, app, {servers.ftp.Login().host.c_str(), servers.deadHost.c_str()});
    ++tally.starts;

    QStringList steps;
    while (tally.steps < lastStep && steps.size() < kStepsOfAStart && !app.HasEnded()) {
        // These rolls use the hand's own dice, so the seed also settles when a frame is drawn or a
        // pause made.
        if (hand.OneIn(10)) app.DrawFrame();
        if (hand.OneIn(50)) Linger(app);
        // Recorded before it is played, so the list in a failure ends with the step that failed.
        steps.append(hand.NextStep());
        if (const Result<> played = app.Play(steps.back().toStdString()); !played) {
            // last() must not be asked for more than there is: after 7 steps all 7 are listed,
            // after 300 the last 20.
            const QStringList last = steps.last(std::min<qsizetype>(steps.size(), kStepsRecalled));
            return Failure{fmt::format("step {}, after\n{}\n{}", steps.size(), last.join('\n').toStdString(),
                                       played.Reason())};
        }
        CountStep(app, tally);
    }
    return {};
}

void PrintCounts(std::string_view title, const std::map<std::string, long>& counts) {
    fmt::print("{}:", title);
    for (const auto& [name, count] : counts) fmt::print(" {} {},", name, count);
    fmt::print(" {} in all\n", counts.size());
}

int Run(std::uint32_t seed, long steps) {
    Tally tally;
    // If the app ends after 40 steps, the next seed takes over, until the steps of all starts add
    // up.
    for (; tally.steps < steps; ++seed) {
        fmt::print(stderr, "seed {}\n", seed);  // beforehand, in case of a crash
        if (const Result<> played = PlayOneStart(seed, steps, tally); !played) {
            fmt::print(stderr, "{}\n", played.Reason());
            return EXIT_FAILURE;
        }
    }
    fmt::print("{} steps in {} starts, {} modes, deepest inning {}\n", tally.steps, tally.starts,
               tally.modes.size(), tally.deepestInning);
    PrintCounts("scenes", tally.scenes);
    PrintCounts("views", tally.views);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tallyvane

// The try spans all of main, so a throw while setting up is also printed and gives a failing exit
// code.
int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: random_taps SEED STEPS\n");
        return EXIT_FAILURE;
    }
    // Has a name so that it lasts until Run returns.
    const tallyvane::Offscreen offscreen(argc, argv);
    return tallyvane::Run(std::strtoul(argv[1], nullptr, 10), std::strtol(argv[2], nullptr, 10));
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
}
