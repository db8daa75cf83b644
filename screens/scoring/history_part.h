#pragma once

#include "screens/scoring/scoring_part.h"

namespace tallyvane {

// The panel of small at-bat cards.
class HistoryPart : public tallyvane::ScoringPart {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariant blankCard READ blankCard CONSTANT)

public:
    using ScoringPart::ScoringPart;

    void Refresh() { Publish(shown_, DrawSmallAtBats(state_.currentGame, subject_, state_.services.rules)); }

    // What a slot without an at-bat is bound to.
    static QVariant blankCard() { return ToQml(HistoryCard{}); }

    Q_INVOKABLE void showHalfInning() { TurnTo(HistoryOf::HalfInning); }
    Q_INVOKABLE void showBatter() { TurnTo(HistoryOf::Batter); }

private:
    void TurnTo(HistoryOf subject) {
        subject_ = subject;
        Refresh();
    }

    HistoryOf subject_ = HistoryOf::HalfInning;
    std::optional<HistoryView> shown_;
};

}  // namespace tallyvane
