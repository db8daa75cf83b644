#pragma once

#include <array>
#include <string>
#include <string_view>

// The look of the statistics report.
namespace tallyvane {

// CSS colours: the two ends of a header's gradient, and the ground of every other row.
struct ColorScheme {
    std::string_view top;
    std::string_view bottom;
    std::string_view row;
};

inline constexpr std::array gradientScheme{
    ColorScheme{"#27744a", "#1a5535", "#eaf4ed"},  // grass
    ColorScheme{"#33557f", "#213a5a", "#ebf0f7"},  // navy
};
inline constexpr std::size_t gHomeHTMLColor = 0;
inline constexpr std::size_t gVisitorHTMLColor = 1;

// The page's style element, in the colours of the two teams.
std::string StyleBlock();

}  // namespace tallyvane
