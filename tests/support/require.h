#pragma once

#include <stdexcept>

#include "core/result.h"

// Assertions for code that also runs outside GoogleTest.
namespace tallyvane {

inline void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

inline void Require(const Result<>& result) {
    if (!result) throw std::runtime_error(result.Reason());
}

}  // namespace tallyvane
