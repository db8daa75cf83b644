// Taps the long game into the real app, drawing a frame after every touch, and then visits it again and
// again. Prints a name and a figure on each line, for window.py.

#include <fmt/core.h>

#include <QTest>

#include <fstream>

#include "bench/game_taps.h"
#include "tests/driver/game_watch.h"
#include "tests/driver/offscreen.h"
#include "tests/driver/sight.h"
#include "tests/support/require.h"

namespace tallyvane {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kVisits = 20;

void PrintMemory(std::string_view name) {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    fmt::print("{} {}\n", name, static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20));
}

const GameRecord& GameOf(const DrivenApp& app) { return ScoringSceneOf(app)->State().currentGame; }

QPoint PointOf(DrivenApp& app, const Tap& tap) {
    if (tap.control.empty()) return app.Content().mapToScene({tap.point.x, tap.point.y}).toPoint();
    QQuickItem* control = app.Find(QString::fromStdString(tap.control));
    if (!control) qFatal("\"%s\" cannot be touched", tap.control.c_str());
    return TouchPoint(*control).value();
}

// From the pointer event to the finished frame, without the wait for a display's next refresh.
double TimeToFrame(DrivenApp& app, QTest::MouseAction action, QPoint point) {
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseEvent(action, &app.Window(), Qt::LeftButton, {}, point);
    QCoreApplication::sendPostedEvents();
    app.DrawFrame();
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

// A tap counts as the slower of the finger's touching and its lifting.
void TimeTap(DrivenApp& app, const Tap& tap) {
    const int inning = GameOf(app).DisplayInningIndex;
    const QPoint point = PointOf(app, tap);
    app.DrawFrame();

    bool drawn = false;
    const QObject listener;
    QObject::connect(&app.Window(), &QQuickWindow::frameSwapped, &listener, [&] { drawn = true; });
    const double touching = TimeToFrame(app, QTest::MousePress, point);
    const double lifting = TimeToFrame(app, QTest::MouseRelease, point);
    if (!drawn) qFatal("a tap drew no frame");
    fmt::print("{}_{} {}\n", tap.isPitch ? "pitch" : "other", inning, std::max(touching, lifting));
    app.Settle();
}

void VisitAgain(DrivenApp& app) {
    for (const char* step : {"press Menu", "press Exit", "press Don't Save", "press Games", "wait 1",
                             "press Visitors at Hosts...", "press Start"}) {
        Require(app.Play(step));
        app.DrawFrame();
    }
    if (Count(GameOf(app).Innings) != kLongGame) qFatal("another game was opened");
}

void Run() {
    const TemporaryFolder documents;
    const GameTaps game = TapsOfLongGame(Folder(documents.Path()));

    DrivenApp app(documents.Path());
    Require(app.Play("press Games\npress New\npress Hosts...\npress Visitors...\npress Start\npress Start"));
    for (const Tap& tap : game.taps) TimeTap(app, tap);
    PrintMemory("memory");
    if (Fingerprint(GameOf(app)) != game.fingerprint) qFatal("another game was scored");

    Require(app.Play("suspend"));
    VisitAgain(app);
    PrintMemory("memory_before_visits");
    for (int visit = 0; visit < kVisits; ++visit) VisitAgain(app);
    PrintMemory("memory_after_visits");
}

}  // namespace
}  // namespace tallyvane

int main(int argc, char** argv) try {
    const tallyvane::Offscreen offscreen(argc, argv);
    qunsetenv("QML_DISABLE_DISK_CACHE");  // the app keeps its compiled views from one start to the next
    tallyvane::Run();
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
}
