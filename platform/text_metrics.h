#pragma once

#include <string_view>

#include "platform/interface.h"

namespace tallyvane {

struct TextSize {
    double width = 0;
    double height = 0;
};

class TextMetrics : public Interface {
public:
    // One line in the app's type face, in content units.
    virtual TextSize Measure(std::string_view text, double typeSize) const = 0;
};

}  // namespace tallyvane
