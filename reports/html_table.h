#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "reports/markup.h"

// The rows and cells of the report's tables. Attributes are given with a blank before them.
namespace tallyvane::html {

// The text is escaped here.
inline std::string Cell(std::string_view text, std::string_view attributes = "") {
    return fmt::format("<td{}>{}</td>", attributes, EscapeMarkup(text));
}

inline std::string Cell(int number, std::string_view attributes = "") {
    return fmt::format("<td{}>{}</td>", attributes, number);
}

template <class... Contents>
std::string Cells(const Contents&... contents) {
    return (Cell(contents) + ...);
}

inline std::string Row(std::string_view cells, std::string_view attributes = "") {
    return fmt::format("<tr{}>{}</tr>\n", attributes, cells);
}

inline std::string Table(std::string_view cssClass, std::string_view rows) {
    return fmt::format("<table class=\"{}\">\n{}</table>\n", cssClass, rows);
}

}  // namespace tallyvane::html
