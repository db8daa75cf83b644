/*
 * Writes a figure as text: with ThreeDecimals, two thirds become "0.667".
 */
#include "reports/column.h"

#include <fmt/core.h>

namespace tallyvane {

std::string FormatFigure(Figure figure, Form form) {
    if (!figure) return "n/a";
    return form == Form::ThreeDecimals ? fmt::format("{:.3f}", *figure) : PlainNumber(*figure);
}

}  // namespace tallyvane
