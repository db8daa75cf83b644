/*
 * Serves the name panel from the scoring state, whose mode selects the title. The typed text is
 * not kept here: QML asks for the initial values, and gives the final ones to confirm, which sends
 * them on as one input.
 */
#include "screens/scoring/name_overlay.h"

#include "scoring/input/input.h"
#include "scoring/input/name_panel.h"
#include "screens/qt_text.h"

namespace tallyvane {

QString NameOverlay::title() const {
    if (state_.gameMode == GAME_MODE::SaveHomeAs) return "Save Home Team As";
    if (state_.gameMode == GAME_MODE::SaveVisitorAs) return "Save Visitor Team As";
    // Only a player has a number, so its presence tells the two kinds of renaming apart.
    return hasNumber() ? "Rename Player" : "Rename Team";
}

bool NameOverlay::hasNumber() const { return InitialNameFields(state_).number.has_value(); }

QString NameOverlay::initialName() const { return ToQt(InitialNameFields(state_).name); }

QString NameOverlay::initialNumber() const { return ToQt(InitialNameFields(state_).number.value_or("")); }

void NameOverlay::confirm(const QString& name, const QString& number) {
    Handle(state_, ConfirmName{name.toStdString(), number.toStdString()});
}

void NameOverlay::cancel() { Handle(state_, Control::CancelPanel); }

}  // namespace tallyvane
