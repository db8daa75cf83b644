/*
 * Shows and hides the menu bar and turns its icons into signals or inputs. An icon that opens an
 * overlay hides the bar first, without a fade, while the delete question leaves it up until the
 * next refresh.
 */
#include "screens/scoring/scoring_menu.h"

#include <utility>

#include "scoring/input/input.h"

namespace tallyvane {

void ScoringMenu::Refresh() {
    // The exchange stands first so that the flag is cleared on every refresh and hides the bar
    // only once.
    if (std::exchange(awaitsAnswer_, false) || !FieldControlsAct(state_)) HideAtOnce();
}

void ScoringMenu::toggle() {
    if (FieldControlsAct(state_)) SetShown(!shown_, true);
}

void ScoringMenu::chooseStats() {
    if (MakeWayForReport()) emit statsChosen();
}

void ScoringMenu::chooseScoreSheet() {
    if (MakeWayForReport()) emit scoreSheetChosen();
}

void ScoringMenu::chooseSprayChart() {
    HideAtOnce();
    emit sprayChartChosen();
}

// The next change of the state is the answer to the question.
void ScoringMenu::chooseDeleteInning() {
    // The flag is set after this call, because a refresh during it would use the flag up before
    // the answer.
    Handle(state_, Control::DeleteLastHalf);
    awaitsAnswer_ = true;
}

void ScoringMenu::chooseSave() {
    HideAtOnce();
    emit saveChosen();
}

void ScoringMenu::chooseExit() {
    HideAtOnce();
    emit exitChosen();
}

void ScoringMenu::SetShown(bool shown, bool fades) {
    if (shown == shown_) return;
    // Announced before shownChanged, so QML already knows whether to fade when the bar changes.
    if (std::exchange(fades_, fades) != fades) emit fadesChanged();
    shown_ = shown;
    emit shownChanged();
}

bool ScoringMenu::MakeWayForReport() {
    if (IsSettingUp(StandingMode(state_))) {
        state_.services.alerts.Tell("Please complete the current task and try again.");
        return false;
    }
    HideAtOnce();
    return true;
}

}  // namespace tallyvane
