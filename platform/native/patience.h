#pragma once

#include <chrono>

namespace tallyvane {

// How long a request waits for its data to start moving, or to move on. A standstill is noticed up to a
// second late, so the user waits 15 s at most.
inline constexpr std::chrono::milliseconds kNetworkPatience = std::chrono::seconds{14};

}  // namespace tallyvane
