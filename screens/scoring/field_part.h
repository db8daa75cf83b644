/*
 * Turns touches and buttons around the field into inputs for the scoring state. The invokable
 * methods change nothing here themselves: Send passes the input on, and a new view appears only
 * when Refresh is called.
 */
#pragma once

#include "screens/scoring/scoring_part.h"

namespace tallyvane {

// The field, the controls around it, and the touches that no control takes.
class FieldPart : public tallyvane::ScoringPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ScoringPart::ScoringPart;

    // Derives the whole view anew from the state; Publish drops it when it equals shown_.
    void Refresh() { Publish(shown_, DrawCurrentAtBat(state_)); }

    Q_INVOKABLE void touchBegan(double x, double y) { Send(ScreenTouch{TouchPhase::Began, {x, y}}); }
    Q_INVOKABLE void touchMoved(double x, double y) { Send(ScreenTouch{TouchPhase::Moved, {x, y}}); }
    Q_INVOKABLE void touchEnded(double x, double y) { Send(ScreenTouch{TouchPhase::Ended, {x, y}}); }
    // A cancelled touch has no point to report, so that member keeps its default.
    Q_INVOKABLE void touchCancelled() { Send(ScreenTouch{TouchPhase::Cancelled}); }

    Q_INVOKABLE void holdBegins() { Send(HoldBegins{}); }
    Q_INVOKABLE void next() { Send(Control::Next); }
    Q_INVOKABLE void prev() { Send(Control::Prev); }
    Q_INVOKABLE void undo() { Send(Control::Undo); }
    Q_INVOKABLE void foul() { Send(Control::Foul); }
    Q_INVOKABLE void out() { Send(Control::Out); }
    Q_INVOKABLE void batterButton() { Send(Control::BatterButton); }
    Q_INVOKABLE void tweetSwitch() { Send(Control::TweetSwitch); }

private:
    // Empty until the first Refresh, and an empty optional equals no view, so the first one is
    // always published.
    std::optional<FieldView> shown_;
};

}  // namespace tallyvane
