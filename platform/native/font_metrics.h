#pragma once

#include <QFont>
#include <QFontMetricsF>

#include "platform/text_metrics.h"

namespace tallyvane {

// The app's type face. Without hinting a text takes the same room at every size of the window.
QFont AppFont();

class FontMetrics : public TextMetrics {
public:
    FontMetrics();

    TextSize Measure(std::string_view text, double typeSize) const override;

private:
    QFontMetricsF metrics_;
};

}  // namespace tallyvane
