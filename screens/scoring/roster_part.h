/*
 * Offers the roster to QML and turns each of its buttons into one input for the scoring state. No
 * roster data is changed here; the part keeps only the last view, to compare it with the next.
 */
#pragma once

#include "screens/scoring/scoring_part.h"

namespace tallyvane {

// The roster list with its toolbars, the hint and the add-player panel.
class RosterPart : public tallyvane::ScoringPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ScoringPart::ScoringPart;

    // A roster equal to the last one is not published, so QML does not rebuild its list.
    void Refresh() { Publish(shown_, DrawRoster(state_)); }

    Q_INVOKABLE void choose(int index) { Send(RosterRow{index}); }
    // Takes an index as choose does; only the type of the input makes it a deletion.
    Q_INVOKABLE void remove(int index) { Send(DeleteRosterRow{index}); }

    Q_INVOKABLE void previousPosition() { Send(Control::PreviousPosition); }
    Q_INVOKABLE void nextPosition() { Send(Control::NextPosition); }
    Q_INVOKABLE void autoFill() { Send(Control::AutoFill); }
    Q_INVOKABLE void done() { Send(Control::FieldersDone); }
    Q_INVOKABLE void endOfLineup() { Send(Control::EndOfLineup); }
    Q_INVOKABLE void toggleDH() { Send(Control::DHSwitch); }
    Q_INVOKABLE void closeHint() { Send(Control::Hint); }

    // Expects the picker rows in the order of the player columns.
    Q_INVOKABLE void savePlayer(const QString& name, const QList<int>& pickerRows);
    Q_INVOKABLE void cancelPlayer() { Send(Control::CancelPanel); }

private:
    std::optional<RosterView> shown_;
};

}  // namespace tallyvane
