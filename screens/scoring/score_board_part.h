#pragma once

#include "screens/scoring/scoring_part.h"

namespace tallyvane {

// The strip with the play-by-play and the line score. Touches are points of its content.
class ScoreBoardPart : public tallyvane::ScoringPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using ScoringPart::ScoringPart;

    void Refresh();

    Q_INVOKABLE void touchBegan(double x, double y) { Send(LineScoreTouch{TouchPhase::Began, {x, y}}); }
    Q_INVOKABLE void touchMoved(double x, double y) { Send(LineScoreTouch{TouchPhase::Moved, {x, y}}); }
    Q_INVOKABLE void touchEnded(double x, double y) { Send(LineScoreTouch{TouchPhase::Ended, {x, y}}); }
    Q_INVOKABLE void touchCancelled() { Send(LineScoreTouch{TouchPhase::Cancelled}); }

signals:
    // Something has been scored in the half on show, or the display has moved.
    void playChanged();

private:
    std::optional<ScoreBoardView> shown_;
    HalfInningRecord half_;
    int atBatIndex_ = 0;
};

}  // namespace tallyvane
