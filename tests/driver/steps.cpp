/*
 * Carries out one line of a tap script at a time. TakeStep finds the form that fits the whole line
 * and hands the captured words to its action, which sends mouse and key events to the window,
 * moves the app's clock or asks what is on show. Steps that name a control go through Reach, which
 * scrolls to it and finds a point to touch. Turn and Fill settle the app between their own events,
 * because what follows depends on what the tap has changed. A step that cannot be done returns a
 * Failure with its reason.
 */
#include "tests/driver/steps.h"

#include <QRegularExpression>
#include <QTest>

#include "tests/driver/driven_app.h"
#include "tests/driver/finder.h"
#include "tests/driver/sight.h"

namespace tallyvane {
namespace {

using Words = QStringList;  // what the step's pattern has captured

// Scripts give positions in the content's own coordinates; the mapping takes in its scale and
// offset.
QPoint WindowPoint(DrivenApp& app, const QString& x, const QString& y) {
    return app.Content().mapToScene({x.toDouble(), y.toDouble()}).toPoint();
}

void MoveClockOn(DrivenApp& app, const QString& seconds) {
    // Rounded to whole milliseconds: "0.25" moves the clock by 250.
    app.clock.Advance(std::chrono::milliseconds(qRound64(seconds.toDouble() * 1000)));
}

void Click(DrivenApp& app, QPoint point) { QTest::mouseClick(&app.Window(), Qt::LeftButton, {}, point); }

// The delays are only time stamps. The finger rests before it lifts, so that nothing is flung.
void Slide(DrivenApp& app, QPoint from, QPoint to) {
    constexpr int kMoves = 12;
    QTest::mousePress(&app.Window(), Qt::LeftButton, {}, from);
    // Multiplying before dividing makes the last move end exactly on the target. A slide of 60
    // pixels goes 5 at a time.
    for (int move = 1; move <= kMoves; ++move)
        QTest::mouseMove(&app.Window(), from + (to - from) * move / kMoves, 30);
    QTest::mouseRelease(&app.Window(), Qt::LeftButton, {}, to, 300);
}

Result<QPoint> Reach(QQuickItem& root, ControlKind isOfKind, const QString& name) {
    QQuickItem* control = BringIntoReach(root, isOfKind, name);
    const auto point = control ? TouchPoint(*control) : std::nullopt;
    if (!point) return Failure{"nothing of that name can be touched"};
    return *point;
}

Result<> ClickOn(DrivenApp& app, QQuickItem& root, ControlKind isOfKind, const QString& name) {
    const auto point = Reach(root, isOfKind, name);
    if (!point) return Failure{point.Reason()};
    Click(app, *point);
    return {};
}

Result<> Tap(DrivenApp& app, const Words& words) {
    Click(app, WindowPoint(app, words[0], words[1]));
    return {};
}

Result<> Hold(DrivenApp& app, const Words& words) {
    const QPoint point = WindowPoint(app, words[0], words[1]);
    QTest::mousePress(&app.Window(), Qt::LeftButton, {}, point);
    // The clock moves while the button is down, so that the app sees a press of that length.
    MoveClockOn(app, words[2]);
    QTest::mouseRelease(&app.Window(), Qt::LeftButton, {}, point);
    return {};
}

Result<> Drag(DrivenApp& app, const Words& words) {
    Slide(app, WindowPoint(app, words[0], words[1]), WindowPoint(app, words[2], words[3]));
    return {};
}

QStringList LabelsOf(const QQuickItem& wheel) { return wheel.property("model").toStringList(); }

// Taps the wheel's rows, one after the other, until it stands on the one that is wanted.
Result<> Turn(DrivenApp& app, QQuickItem& wheel, const QString& label) {
    const QStringList labels = LabelsOf(wheel);
    const auto wanted = labels.indexOf(label);
    if (wanted < 0) return Failure{"there is no such row"};
    // The row is counted here, one neighbour at a time: from 2 to 5 it taps 3, 4 and 5. A wheel
    // that already stands on the wanted row is not tapped.
    for (auto row = wheel.property("currentIndex").toInt(); row != wanted;) {
        row += row < wanted ? 1 : -1;
        // Searches below this wheel only, so that the same label in another column is left alone.
        if (auto tapped = ClickOn(app, wheel, IsButtonOrRow, labels[row]); !tapped) return tapped;
        app.Settle();
    }
    return {};
}

// A row of a wheel is scrolled to by turning the wheel.
Result<> Press(DrivenApp& app, const Words& words) {
    // An ordinary tap is tried first, and wheels are considered only when it fails. If no wheel
    // has the row either, this first failure is the one returned.
    Result<> pressed = ClickOn(app, app.Content(), IsButtonOrRow, words[0]);
    if (pressed) return pressed;
    for (QQuickItem* item : VisibleItems(app.Content())) {
        if (!IsWheel(*item)) continue;
        for (const QString& label : LabelsOf(*item)) {
            // Passes on the full label, not the script's word, because Turn looks for an exact
            // match and the word may end in "...".
            if (Matches(words[0], label)) return Turn(app, *item, label);
        }
    }
    return pressed;
}

Result<> Pick(DrivenApp& app, const Words& words) {
    for (QQuickItem* item : VisibleItems(app.Content())) {
        // The column's name may be shortened with "...", but the row must be given exactly as in
        // the model.
        if (IsWheel(*item) && Matches(words[0], NameOf(*item))) return Turn(app, *item, words[1]);
    }
    return Failure{"there is no such column"};
}

Result<> Swipe(DrivenApp& app, const Words& words) {
    const auto isRow = [](QQuickItem& item) { return RoleOf(item) == QAccessible::ListItem; };
    const auto point = Reach(app.Content(), isRow, words[1]);
    if (!point) return Failure{point.Reason()};
    // The length is in content units: at a scale of 0.5, 60 becomes 30 window pixels.
    const int length = qRound((words[0] == "left" ? -60 : 60) * app.Content().scale());
    // Keeps the end inside the window: a swipe of 60 to the left from x = 40 would end at -20 and
    // stops at 1.
    Slide(app, *point, {std::clamp(point->x() + length, 1, app.Window().width() - 1), point->y()});
    return {};
}

Result<> Type(DrivenApp& app, const Words& words) {
    // Selecting and deleting first makes the new text replace the old. Without any text the field
    // is just emptied.
    QTest::keyClick(&app.Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&app.Window(), Qt::Key_Backspace);
    // The optional text may not have been captured at all, hence value(0) instead of an index.
    // Going by code points sends an emoji as one event, not as two halves of a surrogate pair.
    for (const char32_t letter : words.value(0).toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, &app.Window(), Qt::Key_unknown, QString::fromUcs4(&letter, 1), {});
    }
    return {};
}

Result<> Fill(DrivenApp& app, const Words& words) {
    if (auto tapped = ClickOn(app, app.Content(), IsTextField, words[0]); !tapped) return tapped;
    app.Settle();
    // Typing goes to whatever has the focus, so the step fails here if the tap did not give it to
    // a text field.
    QQuickItem* field = app.Window().activeFocusItem();
    if (!field || !IsTextField(*field)) return Failure{"the field does not take the keyboard"};
    return Type(app, words.mid(1));
}

template <Qt::Key key>
Result<> Strike(DrivenApp& app, const Words& /*words*/) {
    QTest::keyClick(&app.Window(), key);
    return {};
}

Result<> Wait(DrivenApp& app, const Words& words) {
    MoveClockOn(app, words[0]);
    return {};
}

Result<> Suspend(DrivenApp& /*app*/, const Words& /*words*/) {
    // Only the signal is sent, once for leaving and once for coming back, so the app is active
    // again when the step ends.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    return {};
}

Result<> Unless(bool done, const char* reason) { return done ? Result<>() : Failure{reason}; }

Result<> See(DrivenApp& app, const Words& words) { return Unless(app.Shows(words[0]), "it is not on show"); }

Result<> Absent(DrivenApp& app, const Words& words) { return Unless(!app.Shows(words[0]), "it is on show"); }

Result<> Await(DrivenApp& app, const Words& words) {
    return Unless(app.WaitUntil([&] { return app.Shows(words[0]); }), "it did not come");
}

Result<> Shoot(DrivenApp& app, const Words& words) {
    return Unless(app.Shot().save(words[0], "PNG"), "the file could not be written");
}

struct Step {
    // Each " N" stands for blanks and a captured number such as 5, -3 or .5. The pattern is
    // anchored at both ends, so "tap 1 2 3" is not taken for a tap with two numbers.
    Step(QString form, Result<> (*action)(DrivenApp&, const Words&))
        : pattern(QRegularExpression::anchoredPattern(form.replace(" N", R"( +(-?\d*\.?\d+))"))),
          take(action) {}

    QRegularExpression pattern;
    Result<> (*take)(DrivenApp&, const Words&);
};

}  // namespace

Result<> TakeStep(DrivenApp& app, const QString& line) {
    // Static, so that the patterns are built once and not for every line.
    static const Step kSteps[]{
        {"tap N N", Tap},
        {"hold N N N", Hold},
        {"drag N N N N", Drag},
        {"press +(.+)", Press},
        {"pick +(.+?) = (.+)", Pick},
        {"swipe (left|right) +(.+)", Swipe},
        {"fill +(.+?) =(?: (.*))?", Fill},
        {"type(?: (.*))?", Type},
        {"submit", Strike<Qt::Key_Return>},
        {"wait N", Wait},
        {"back", Strike<Qt::Key_Escape>},
        {"suspend", Suspend},
        {"see +(.+)", See},
        {"absent +(.+)", Absent},
        {"await +(.+)", Await},
        {"shot +(.+)", Shoot},
    };
    for (const Step& step : kSteps) {
        const auto match = step.pattern.match(line);
        // The first captured text is the whole line, so it is dropped; words[0] is the first group
        // of the form.
        if (match.hasMatch()) return step.take(app, match.capturedTexts().mid(1));
    }
    return Failure{"there is no such step"};
}

}  // namespace tallyvane
