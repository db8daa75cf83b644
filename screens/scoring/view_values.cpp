/*
 * Turns view structs into nested QVariantMaps, whose keys are the names that QML asks for. Each
 * ToQml() lays out an outer map; the Value() overloads convert what lies within, and Values() and
 * OrNull() apply them to lists and optionals. The result is a copy that does not follow the view,
 * so a changed view has to be converted again. The compiler checks no key against the QML, so a
 * key renamed here must be renamed there too.
 */
#include "screens/scoring/view_values.h"

#include <QPointF>
#include <QRectF>

#include "core/player_picker.h"
#include "screens/qt_text.h"

namespace tallyvane {
namespace {

QVariant Value(int number) { return number; }
QVariant Value(const std::string& text) { return ToQt(text); }
QVariant Value(Point point) { return QPointF(point.x, point.y); }
QVariant Value(const HitLocation& hit) { return QPointF(hit.x, hit.y); }
QVariant Value(const Box& box) { return QRectF(box.x, box.y, box.width, box.height); }
// Declared ahead of OrNull and Values: a template finds the overloads of this unnamed namespace
// only if they are declared before it.
QVariant Value(const CountBox& box);
QVariant Value(const LabelView& label);
QVariant Value(const RunnerView& runner);
QVariant Value(const HistoryCard& card);
QVariant Value(const ScoreColumn& column);
QVariant Value(const PlayerRecord& player);

template <class T>
QVariant OrNull(const std::optional<T>& value) {
    // A wrapped nullptr reaches QML as null, whereas an empty QVariant would arrive as undefined.
    return value ? Value(*value) : QVariant::fromValue(nullptr);
}

// Keeps the order, so an index in QML is the index in the view. An empty list stays a list and
// does not become null.
QVariantList Values(const auto& list) {
    QVariantList values;
    for (const auto& element : list) values.append(Value(element));
    return values;
}

QVariant Value(const CountBox& box) {
    return QVariantMap{{"filled", box.filled}, {"pitchNumber", box.pitchNumber}};
}

QVariant Value(const AtBatMarks& marks) {
    // The strike boxes come first in countBoxes: after two of them, index 2 is the first ball box.
    // The strikeout mark becomes two flags, both false when it is neither Swinging nor Looking.
    return QVariantMap{
        {"countBoxes", Values(marks.strikes) + Values(marks.balls)},
        {"basesRun", marks.basesRun},
        {"largeCode", Value(marks.largeCode)},
        {"pathCodes", Values(marks.pathCodes)},
        {"outNumber", OrNull(marks.outNumber)},
        {"struckOutSwinging", marks.strikeOut == StrikeOutMark::Swinging},
        {"struckOutLooking", marks.strikeOut == StrikeOutMark::Looking},
        {"fielders", Value(marks.fielders)},
        {"putOutAfter", OrNull(marks.putOutAfter)},
        {"rbis", Value(marks.rbis)},
        {"earnedRun", Value(marks.earnedRun)},
        {"hitTo", OrNull(marks.hitTo)},
    };
}

QVariant Value(const LabelView& label) {
    return QVariantMap{
        {"text", Value(label.text)}, {"place", Value(label.place)}, {"pressed", label.pressed}};
}

QVariant Value(const RunnerView& runner) {
    return QVariantMap{
        {"label", Value(runner.label)}, {"figure", Value(runner.figure)}, {"isBatter", runner.isBatter}};
}

// Goes through ToQml(), so that a card within a history has the same keys as a card on its own.
QVariant Value(const HistoryCard& card) { return ToQml(card); }

QVariant Value(const ScoreColumn& column) {
    return QVariantMap{
        {"header", Value(column.header)},        {"visitor", column.visitor},       {"home", column.home},
        {"visitorOnShow", column.visitorOnShow}, {"homeOnShow", column.homeOnShow},
    };
}

QVariant Value(const PlayerRecord& player) {
    // The picker rows are worked out from the record here; its other fields are not passed on.
    return QVariantMap{{"name", Value(player.Name.Text())}, {"pickerRows", Values(PickerRowsOf(player))}};
}

}  // namespace

QVariantMap ToQml(const FieldView& view) {
    return {
        {"marks", Value(view.marks)},          {"outs", view.outs},
        {"positions", Values(view.positions)}, {"runners", Values(view.runners)},
        {"pitcher", Value(view.pitcher)},      {"pitchCounts", Value(view.pitchCounts)},
        {"batter", Value(view.batter)},        {"tweetsOn", view.tweetsOn},
        {"controlsAct", view.controlsAct},     {"pressedBase", view.pressedBase},
        {"rbisPressed", view.rbisPressed},     {"earnedRunPressed", view.earnedRunPressed},
    };
}

QVariantMap ToQml(const HistoryCard& card) {
    return {{"marks", Value(card.marks)}, {"batter", Value(card.batter)}, {"place", Value(card.place)}};
}

QVariantMap ToQml(const HistoryView& view) { return {{"cards", Values(view.cards)}}; }

QVariantMap ToQml(const PromptView& view) {
    // One list kind becomes several flags, so that QML needs no enum: for MultiOutRunners,
    // listIsOpen and listsRunners are true and listsRestorationPoints is false.
    return {
        {"promptText", Value(view.promptText)},
        {"outFielderText", Value(view.outFielderText)},
        {"asksForLabel", view.asksForLabel},
        {"offersDone", view.offersDone},
        {"offersOut", view.offersOut},
        {"listIsOpen", view.list != ListKind::None},
        {"listsRestorationPoints", view.list == ListKind::RestorationPoints},
        {"listsRunners", view.list == ListKind::MultiOutRunners},
        {"rows", Values(view.rows)},
    };
}

QVariantMap ToQml(const RosterView& view) {
    return {
        {"rosterTitle", Value(view.rosterTitle)},
        {"rows", Values(view.rows)},
        {"fielderToolbar", view.fielderToolbar},
        {"offersEndOfLineup", view.offersEndOfLineup},
        {"offersDH", view.offersDH},
        {"nextBatterIsDH", view.nextBatterIsDH},
        {"hint", view.hint},
        {"newPlayer", OrNull(view.newPlayer)},
    };
}

QVariantMap ToQml(const ScoreBoardView& view) {
    return {
        {"playByPlay", Value(view.playByPlay)},
        {"visitor", Value(view.visitor)},
        {"home", Value(view.home)},
        {"nameColumnWidth", view.nameColumnWidth},
        {"columns", Values(view.columns)},
        {"pressed", OrNull(view.pressed)},
    };
}

}  // namespace tallyvane
