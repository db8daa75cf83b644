/*
 * Gives a value that may be a number, a text or absent in the form asked for. Reading typed text
 * is strict: either the whole of it is one finite decimal number or there is no number.
 */
#include "core/number_or_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <string_view>

namespace tallyvane {
namespace {

std::optional<double> ReadDecimal(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars takes a minus sign but no plus sign, so "+7" has to lose its plus to give 7.
    if (text.starts_with('+')) text.remove_prefix(1);

    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A rest such as the "a" of "12a" refuses the text, and so do "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string NumberOrText::Text() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* number = std::get_if<double>(&value_)) return PlainNumber(*number);
    return {};
}

std::optional<double> NumberOrText::Number() const {
    if (const auto* number = std::get_if<double>(&value_)) return *number;
    if (const auto* text = std::get_if<std::string>(&value_)) return ReadDecimal(*text);
    return std::nullopt;
}

std::string PlainNumber(double number) { return fmt::format("{:.14g}", number); }

}  // namespace tallyvane
