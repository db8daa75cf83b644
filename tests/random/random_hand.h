#pragma once

#include <cstdint>

#include "scoring/input/tap_targets.h"
#include "tests/driver/driven_app.h"
#include "tests/support/dice.h"

namespace tallyvane {

// Makes up the steps of a tap script, one at a time, from what the app shows. Mostly it does what leads on,
// so that it gets into games; now and then it does anything at all.
class RandomHand : public Dice {
public:
    // These are the only hosts that it types.
    RandomHand(std::uint32_t seed, DrivenApp& app, QStringList hosts)
        : Dice(seed), app_(app), hosts_(std::move(hosts)), calm_(AnyOf(std::array{4, 10, 30})) {}

    // It names no control, so it can be done even if a server's answer changes the screen first.
    QString NextStep();

private:
    Point InContent(QPoint inWindow) const;
    Point AnyPoint();
    QString AnyText();

    QString DoAnything();
    QString Press(const QString& name);
    QString UseControl();
    QString Score(const ScoringState& state);
    QString PlayOn(const ScoringState& state);

    DrivenApp& app_;
    QStringList hosts_;
    int calm_;  // one step in so many is anything at all
};

}  // namespace tallyvane
