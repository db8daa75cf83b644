/*
 * Turns a time stamp into local calendar fields, and those into text as the C locale formats them.
 */
#include "platform/clock.h"

#include <array>

namespace tallyvane {

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::string DateAndTimeText(std::time_t time) {
    const std::tm local = LocalTime(time);
    std::array<char, 128> text{};
    // strftime returns the length written, or 0 if 128 bytes are too few, which gives an empty
    // string.
    return {text.data(), std::strftime(text.data(), text.size(), "%c", &local)};
}

}  // namespace tallyvane
