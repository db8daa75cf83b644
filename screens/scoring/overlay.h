#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "scoring/input/scoring_state.h"

namespace tallyvane {

// Something that covers the scoring screen. Its view exists only while it is open.
class Overlay : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)

public:
    explicit Overlay(ScoringState& state) : state_(state) {}

    virtual bool isOpen() const = 0;

signals:
    void changed();

protected:
    ScoringState& state_;
};

}  // namespace tallyvane
