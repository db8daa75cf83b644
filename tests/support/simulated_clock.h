/*
 * Keeps time that moves only through Set and Advance, and runs delayed actions on the caller's
 * thread. After files each action under the moment it falls due, so Advance meets them in order of
 * time.
 */
#pragma once

#include <algorithm>
#include <map>

#include "platform/clock.h"

namespace tallyvane {

// Stands at five past one on the afternoon of 1 June 2024, local time, until it is moved on.
class SimulatedClock : public Clock {
public:
    SimulatedClock() {
        std::tm start{.tm_min = 5, .tm_hour = 13, .tm_mday = 1, .tm_mon = 5, .tm_year = 124, .tm_isdst = -1};
        Set(std::mktime(&start));
    }

    std::time_t Now() const override { return std::chrono::floor<std::chrono::seconds>(now_).count(); }

    void After(std::chrono::milliseconds delay, std::function<void()> action) override {
        timers_.emplace(now_ + delay, std::move(action));
    }

    // Runs no timers: those it passes wait for the next Advance.
    void Set(std::time_t time) { now_ = std::chrono::seconds(time); }

    void Advance(std::chrono::milliseconds span) {
        const auto end = now_ + span;
        while (!timers_.empty() && timers_.begin()->first <= end) {
            // Taken out before it runs, so the action may call After; a timer it adds within the
            // span still runs in this loop.
            const auto timer = timers_.extract(timers_.begin());
            // Set may already have passed this timer's moment, and the clock must not go back to
            // it.
            now_ = std::max(now_, timer.key());
            timer.mapped()();
        }
        now_ = end;
    }

private:
    std::chrono::milliseconds now_{};
    std::multimap<std::chrono::milliseconds, std::function<void()>> timers_;
};

}  // namespace tallyvane
