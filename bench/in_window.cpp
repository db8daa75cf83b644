// Taps the long game into the real app, drawing a frame after every touch, and then visits it again and
// again. Prints a name and a figure on each line, for window.py.

#include <fmt/core.h>

#include <QTest>

#include <fstream>

#include "bench/long_game.h"
#include "scoring/view/prompt_view.h"
#include "scoring/view/roster_view.h"
#include "screens/qt_text.h"
#include "tests/driver/game_watch.h"
#include "tests/driver/offscreen.h"
#include "tests/driver/sight.h"

namespace tallyvane {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kVisits = 20;

const std::map<Control, const char*> kButtons{
    {Control::Next, "Next"},
    {Control::Foul, "Foul"},
    {Control::Out, "Out"},
    {Control::PromptDone, "Done"},
    {Control::FieldersDone, "Done"},
    {Control::AutoFill, "Auto Fill"},
    {Control::EndOfLineup, "End Of Lineup"},
};

void Require(const Result<>& result) {
    if (!result) qFatal("%s", result.Reason().c_str());
}

void PrintMemory(std::string_view name) {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    fmt::print("{} {}\n", name, static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20));
}

QPoint PointOf(DrivenApp& app, const std::string& name) {
    QQuickItem* control = app.Find(ToQt(name));
    if (!control) qFatal("\"%s\" cannot be touched", name.c_str());
    return TouchPoint(*control).value();
}

QPoint PointOf(DrivenApp& app, Point point) { return app.Content().mapToScene({point.x, point.y}).toPoint(); }

// Where the window is tapped for the input; nowhere for the first half of a tap.
std::optional<QPoint> PointOf(DrivenApp& app, const ScoringState& state, const Input& input) {
    if (const auto* row = std::get_if<ListRow>(&input))
        return PointOf(app, ShowMessage(state).rows.at(row->row - 1));
    if (const auto* row = std::get_if<RosterRow>(&input))
        return PointOf(app, DrawRoster(state).rows.at(row->row));
    if (const auto* control = std::get_if<Control>(&input)) {
        if (*control == Control::BatterButton)
            return PointOf(app, Point{fieldLeft + 155, kContentHeight - 13});
        return PointOf(app, kButtons.at(*control));
    }
    const auto* touch = std::get_if<ScreenTouch>(&input);
    if (!touch || touch->phase != TouchPhase::Ended) return std::nullopt;
    return PointOf(app, touch->point);
}

bool IsPitch(const Input& input) {
    if (const auto* touch = std::get_if<ScreenTouch>(&input)) return CountBoxAt(touch->point).has_value();
    const auto* control = std::get_if<Control>(&input);
    return control && *control == Control::Foul;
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
void Tap(DrivenApp& app, QPoint point, std::string_view kind) {
    const int inning = ScoringSceneOf(app)->State().currentGame.DisplayInningIndex;
    app.DrawFrame();
    const double touching = TimeToFrame(app, QTest::MousePress, point);
    const double lifting = TimeToFrame(app, QTest::MouseRelease, point);
    fmt::print("{}_{} {}\n", kind, inning, std::max(touching, lifting));
    app.Settle();
}

void ScoreGame(DrivenApp& app, Scorer& model) {
    Require(app.Play("press Games\npress New\npress Hosts...\npress Visitors...\npress Start\npress Start"));
    const ScoringState& state = ScoringSceneOf(app)->State();
    for (const Input& input : model.inputs) {
        if (const auto point = PointOf(app, state, input))
            Tap(app, *point, IsPitch(input) ? "pitch" : "other");
        if (static_cast<AlertQueue&>(app.Parts().alerts).isOpen()) Tap(app, PointOf(app, "Yes"), "other");
    }
    if (state.currentGame.Innings != model.Game().Innings) qFatal("another game was scored");
    Require(app.Play("suspend"));
}

void VisitAgain(DrivenApp& app) {
    for (const char* step : {"press Menu", "press Exit", "press Don't Save", "press Games", "wait 1",
                             "press Visitors at Hosts...", "press Start"}) {
        Require(app.Play(step));
        app.DrawFrame();
    }
    if (Count(ScoringSceneOf(app)->State().currentGame.Innings) != kLongGame)
        qFatal("another game was opened");
}

void Run() {
    Scorer model({.AutoSave = false});
    ScoreInnings(model, kLongGame);

    DrivenApp app(model.temporary.Path());  // with the files of the two teams
    ScoreGame(app, model);
    PrintMemory("memory");

    VisitAgain(app);
    PrintMemory("memory_before_visits");
    for (int visit = 0; visit < kVisits; ++visit) VisitAgain(app);
    PrintMemory("memory_after_visits");
}

}  // namespace
}  // namespace tallyvane

int main(int argc, char** argv) {
    const tallyvane::Offscreen offscreen(argc, argv);
    tallyvane::Run();
}
