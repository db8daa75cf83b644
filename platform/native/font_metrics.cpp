#include "platform/native/font_metrics.h"

namespace tallyvane {
namespace {

// Large, so that rounding to whole pixels does not show in small type.
constexpr int kMeasuredSize = 100;

QFont MeasuredFont() {
    QFont font = AppFont();
    font.setPixelSize(kMeasuredSize);
    return font;
}

}  // namespace

QFont AppFont() {
    QFont font("Roboto");
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

FontMetrics::FontMetrics() : metrics_(MeasuredFont()) {}

TextSize FontMetrics::Measure(std::string_view text, double typeSize) const {
    const double scale = typeSize / kMeasuredSize;
    const double width = metrics_.horizontalAdvance(QString::fromUtf8(text.data(), std::ssize(text)));
    return {width * scale, metrics_.height() * scale};
}

}  // namespace tallyvane
