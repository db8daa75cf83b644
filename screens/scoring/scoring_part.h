#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "scoring/input/input.h"
#include "screens/scoring/view_values.h"

namespace tallyvane {

// One of the things on the scoring screen. It hands the scorer's touches to the mode machine, and offers
// QML its struct from scoring/view as `view`.
class ScoringPart : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant view READ view NOTIFY viewChanged)

public:
    explicit ScoringPart(ScoringState& state) : state_(state) {}

    const QVariant& view() const { return view_; }

signals:
    void viewChanged();

protected:
    // QML hears only of a view that differs from the one on show.
    template <class View>
    void Publish(std::optional<View>& shown, View derived) {
        if (shown == derived) return;
        shown = std::move(derived);
        view_ = ToQml(*shown);
        emit viewChanged();
    }

    void Send(const Input& input) { Handle(state_, input); }

    ScoringState& state_;

private:
    QVariant view_;
};

}  // namespace tallyvane
