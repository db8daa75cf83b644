#pragma once

#include "core/build_settings.h"

namespace tallyvane {

// The options of cmake/BuildSettings.cmake.
BuildSettings ConfiguredSettings();

}  // namespace tallyvane
