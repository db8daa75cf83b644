#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <string>

#include "platform/interface.h"

namespace tallyvane {

class Clock : public Interface {
public:
    // The wall clock in whole seconds.
    virtual std::time_t Now() const = 0;

    virtual void After(std::chrono::milliseconds delay, std::function<void()> action) = 0;
};

std::tm LocalTime(std::time_t time);

// The platform's standard text for a date and time.
std::string DateAndTimeText(std::time_t time);

}  // namespace tallyvane
