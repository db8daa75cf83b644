/*
 * Chooses the next line of a tap script from what can be seen in the running app. NextStep rolls
 * first for a wholly random step, then for typing into a focused text field, and otherwise works
 * the scoring screen through Score and PlayOn or picks a visible control through UseControl. Press
 * falls back on UseControl, and UseControl on DoAnything, so a missing control still yields a
 * step. Script positions are in content units, and InContent converts the window positions of
 * controls to them.
 */
#include "tests/random/random_hand.h"

#include "scoring/book/cursor.h"
#include "scoring/book/plays.h"
#include "tests/driver/game_watch.h"
#include "tests/driver/sight.h"

namespace tallyvane {
namespace {

// How much a control is liked, where that differs from the usual.
constexpr int kUsualLiking = 10;
// The number is how many lots a control gets in UseControl: Start is drawn ten times as often as a
// control with the usual 10, EXIT a tenth as often.
constexpr std::pair<const char*, int> kLikings[]{
    {"Games", 15},         {"Save", 50}, {"Start", 100}, {"New", 30},          {"Auto Fill", 150},
    {"Done", 60},          {"Yes", 30},  {"Menu", 40},   {"Download", 80},     {"Upload", 80},
    {"End Of Lineup", 20}, {"EXIT", 1},  {"Help", 4},    {"Delete Inning", 3},
};

int LikingOf(const QString& name) {
    if (name.startsWith('#')) return 3 * kUsualLiking;  // a player
    const auto* entry = std::ranges::find(kLikings, name, [](const auto& row) { return QString(row.first); });
    return entry == std::end(kLikings) ? kUsualLiking : entry->second;
}

QString Words(Point point) { return QString("%1 %2").arg(point.x, 0, 'f', 1).arg(point.y, 0, 'f', 1); }
QString Tap(Point point) { return "tap " + Words(point); }
QString TapIn(const Box& box) { return Tap({box.x + box.width / 2, box.y + box.height / 2}); }
QString TapLabel(Point place) { return Tap({place.x, place.y + 4}); }
QString Drag(Point from, Point to) { return "drag " + Words(from) + " " + Words(to); }
QString Hold(Point point, int seconds) { return "hold " + Words(point) + " " + QString::number(seconds); }

}  // namespace

Point RandomHand::AnyPoint() {
    // Halves from 0.5 to the width or height less 0.5, so the point is strictly inside the content
    // and the one decimal of Words writes it exactly.
    return {Between(1, 2 * kContentWidth - 1) / 2.0, Between(1, 2 * kContentHeight - 1) / 2.0};
}

// Servers are entered on the options screen, so nothing is typed there that could name a foreign host.
QString RandomHand::AnyText() {
    // These are typed on the options screen too, so an entry added here must not work as a host
    // name.
    const QStringList noHosts{"", "Ann Lee", "a/b", "<\"Zoë\" & Co,|%1>",
                              "A name so long that its label covers its neighbours"};
    if (OneIn(2)) return AnyOf(noHosts);
    if (app_.Parts().scenes.CurrentName() == SceneName::options) return AnyOf(hosts_);
    return AnyOf(QStringList{"7", "00", "-1", "99999999999", "..", "Sample", "Mesa Foxes", "Player 1"});
}

QString RandomHand::NextStep() {
    if (OneIn(calm_)) return DoAnything();
    QQuickItem* focused = app_.Window().activeFocusItem();
    if (focused && IsTextField(*focused) && OneIn(2)) return "type " + AnyText();
    const ScoringScene* scene = ScoringSceneOf(app_);
    // Score taps bare positions and presses buttons by name, so it is used only while Next can be
    // found and no roster is open. Even then one step in eight goes to UseControl.
    const bool nextIsInReach = scene && app_.Find("Next");
    return nextIsInReach && !scene->State().roster && !OneIn(8) ? Score(scene->State()) : UseControl();
}

QString RandomHand::DoAnything() {
    const Point point = AnyPoint();
    // Of 14 chances a tap has five, a drag three, a hold two, and the others one each.
    switch (Between(1, 14)) {
        case 1: return "back";
        case 2: return "suspend";
        case 3: return "submit";
        case 4: return QString("wait %1").arg(AnyOf(std::array{1, 3, 600}));
        case 5:
        case 6: return Hold(point, Between(1, 3));
        case 7:
        case 8:
        case 9: return Drag(point, AnyPoint());
        default: return Tap(point);
    }
}

Point RandomHand::InContent(QPoint inWindow) const {
    const QPointF place = app_.Content().mapFromScene(inWindow);
    return {place.x(), place.y()};
}

QString RandomHand::Press(const QString& name) {
    QQuickItem* control = app_.Find(name);
    // value() throws for a control without a touch point, so this relies on Find returning only
    // controls that can be reached.
    return control ? Tap(InContent(TouchPoint(*control).value())) : UseControl();
}

QString RandomHand::UseControl() {
    std::vector<QQuickItem*> lots;
    for (QQuickItem* item : VisibleItems(app_.Content())) {
        if (IsButtonOrRow(*item) || IsTextField(*item))
            lots.insert(lots.end(), LikingOf(NameOf(*item)), item);
    }
    while (!lots.empty()) {
        QQuickItem* control = AnyOf(lots);
        // Removes all the lots of this control. One that is out of reach is not drawn again, so
        // the loop ends after at most one round for each control.
        std::erase(lots, control);
        const std::optional<QPoint> reached = TouchPoint(*control);
        if (!reached) continue;
        const Point point = InContent(*reached);
        if (OneIn(12)) return Hold(point, Between(1, 3));
        // Only list rows are dragged: one time in two, or one in six while scoring.
        if (RoleOf(*control) != QAccessible::ListItem || !OneIn(ScoringSceneOf(app_) ? 6 : 2))
            return Tap(point);
        return Drag(point, AnyOf(std::array{Point{point.x + 60, point.y}, Point{point.x - 60, point.y},
                                            Point{point.x, point.y - 90}}));
    }
    return DoAnything();
}

QString RandomHand::Score(const ScoringState& state) {
    const GAME_MODE mode = state.gameMode;
    if (mode == GAME_MODE::PlayBall) return PlayOn(state);
    if (mode == GAME_MODE::SetFielders || IsPlacingHit(mode)) return Tap(AnyPoint());
    if (mode == GAME_MODE::SetBatter) return Press("Batter ???");
    // A quarter of these prompts go on to the tests below, so their other controls get a turn as
    // well.
    if (IsRunnerPrompt(mode) && !OneIn(4)) return TapIn(AnyOf(baseTargets));
    if (IsErrorFielderPrompt(mode) || IsAssistPrompt(mode) || IsSwapPrompt(mode) ||
        (IsOutFieldersPrompt(mode) && OneIn(2))) {
        return TapLabel(AnyOf(positionLabels));
    }
    return UseControl();
}

QString RandomHand::PlayOn(const ScoringState& state) {
    // An open menu bar waits for a choice.
    if (app_.Find("Stats") && !OneIn(3)) return UseControl();
    // Five rolls in 30 do something beside the play; the other 25 go on to it.
    switch (Between(1, 30)) {
        case 1: return TapLabel(AnyOf(positionLabels));
        case 2:
        case 3:
        case 4: return TapLabel(AnyOf(runnerLabels));
        case 5: return Hold({1.0 * Between(1, 189), 1.0 * Between(242, 280)}, 1);  // the line score
        default: break;
    }
    // Comes before the bases, Out and the count boxes, so those are used only with a batter up.
    if (!IsBatterUp(getCurrentAtBat(state.currentGame))) return Press("Next");
    if (OneIn(4)) return TapIn(AnyOf(baseTargets));
    return OneIn(2) ? Press("Out") : TapIn(AnyOf(countBoxes));
}

}  // namespace tallyvane
