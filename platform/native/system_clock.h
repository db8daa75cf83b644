#pragma once

#include <QObject>

#include "platform/clock.h"

namespace tallyvane {

class SystemClock : public Clock {
public:
    std::time_t Now() const override;
    void After(std::chrono::milliseconds delay, std::function<void()> action) override;

private:
    QObject timers_;  // those that still run end with it
};

}  // namespace tallyvane
