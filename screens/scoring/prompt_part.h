/*
 * Publishes the current message or list for QML and sends the scorer's answer back to the state as
 * an input.
 */
#pragma once

#include "screens/scoring/scoring_part.h"

namespace tallyvane {

// The message box and the pop-up list.
class PromptPart : public tallyvane::ScoringPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ScoringPart::ScoringPart;

    void Refresh() { Publish(shown_, ShowMessage(state_)); }

    Q_INVOKABLE void done() { Send(Control::PromptDone); }
    Q_INVOKABLE void out() { Send(Control::PromptOut); }
    Q_INVOKABLE void choose(int row) { Send(ListRow{row}); }

private:
    // The last view published, against which Publish compares the next one.
    std::optional<PromptView> shown_;
};

}  // namespace tallyvane
