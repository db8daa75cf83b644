/*
 * Reads the system's time and runs each delayed action once, from the event loop of the thread
 * that timers_ belongs to.
 */
#include "platform/native/system_clock.h"

#include <QTimer>

namespace tallyvane {

std::time_t SystemClock::Now() const { return std::time(nullptr); }

void SystemClock::After(std::chrono::milliseconds delay, std::function<void()> action) {
    QTimer::singleShot(delay, &timers_, std::move(action));
}

}  // namespace tallyvane
