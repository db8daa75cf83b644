/*
 * Carries text between the end-of-game dialog and the fields that QML edits. Open fills all the
 * fields from the dialog, calculate replaces only the duration, and save hands back whatever the
 * fields hold by then.
 */
#include "screens/scoring/end_game_overlay.h"

#include "screens/qt_text.h"

namespace tallyvane {
namespace {

using Decision = EndGameDialog::Decision;

// The names and the buttons both take their order from here, so the two cannot drift apart.
constexpr std::array kDecisions{Decision::Win, Decision::Save, Decision::Loss};

}  // namespace

void EndGameOverlay::Open(EndGameDialog::Purpose purpose) {
    const EndGameDialog::Fields fields = dialog_.EndGameStats(purpose);
    attendance_ = ToQt(fields.attendance);
    fileName_ = ToQt(fields.fileName);
    // Comes last because it emits fieldsChanged, which then also covers the attendance and the
    // file name set above.
    ShowDuration(fields.duration);
}

QStringList EndGameOverlay::pitchersOfRecord() const {
    QStringList names;
    for (const Decision decision : kDecisions) names.append(ToQt(dialog_.PitcherName(decision)));
    return names;
}

QStringList EndGameOverlay::pitcherRows() const { return ToQtList(dialog_.PitcherRows()); }

void EndGameOverlay::togglePitcherList(int decision) {
    // at() throws for a number outside 0 to 2; a negative one turns into a huge index in the cast.
    dialog_.onDecisionButton(kDecisions.at(static_cast<std::size_t>(decision)));
}

void EndGameOverlay::calculate() {
    // Without a result, the hours and minutes already typed stay.
    if (const auto duration = dialog_.Calculate()) ShowDuration(*duration);
}

void EndGameOverlay::save() {
    dialog_.onSave({.duration = {hours_.toStdString(), minutes_.toStdString()},
                    .attendance = attendance_.toStdString(),
                    .fileName = fileName_.toStdString()});
}

void EndGameOverlay::ShowDuration(const EndGameDialog::Duration& duration) {
    hours_ = ToQt(duration.hours);
    minutes_ = ToQt(duration.minutes);
    emit fieldsChanged();
}

}  // namespace tallyvane
