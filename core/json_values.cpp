/*
 * Moves single values between a parsed JSON tree and the types of the records. The readers test
 * type and limits before they assign, and those for int and NumberOrText go through the one for
 * double, so its bound holds for them too. The writers append text directly.
 */
#include "core/json_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tallyvane::json {
namespace {

constexpr int kDeepestNesting = 32;
constexpr double kLargestMagnitude = 1e9;

// Gives up as soon as the levels are spent, so its own recursion stays bounded too. With one level
// left, [1] passes and [[1]] fails.
bool NestsWithin(const Value& value, int levels) {
    if (!value.is_structured()) return true;
    return levels > 0 && std::all_of(value.begin(), value.end(),
                                     [levels](const Value& item) { return NestsWithin(item, levels - 1); });
}

bool IsPlainAscii(unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

}  // namespace

Value Parse(std::string_view text) { return Value::parse(text, nullptr, /*allow_exceptions=*/false); }

bool IsShallow(const Value& value) { return NestsWithin(value, kDeepestNesting); }

bool Read(const Value& value, bool& flag) {
    if (value.is_boolean()) flag = value.get<bool>();
    return value.is_boolean();
}

// Whole numbers may be written as fractions: 3.0 is read as 3, while 3.5 fails. The range is
// tested before the cast, because casting a double that an int can't hold is undefined.
bool Read(const Value& value, int& number, Range range) {
    double exact = 0;
    if (!Read(value, exact) || exact != std::trunc(exact)) return false;
    if (exact < range.least || exact > range.most) return false;
    number = static_cast<int>(exact);
    return true;
}

bool Read(const Value& value, double& number) {
    if (!value.is_number() || std::abs(value.get<double>()) > kLargestMagnitude) return false;
    number = value.get<double>();
    return true;
}

bool Read(const Value& value, std::string& text) {
    if (value.is_string()) text = value.get<std::string>();
    return value.is_string();
}

bool Read(const Value& value, NumberOrText& either) {
    if (value.is_string()) {
        either = value.get<std::string>();
        return true;
    }
    double number = 0;
    if (!Read(value, number)) return false;
    either = NumberOrText(number);
    return true;
}

void Write(std::string& out, bool flag) { out += flag ? "true" : "false"; }

void Write(std::string& out, int number) {
    const fmt::format_int digits(number);
    out.append(digits.data(), digits.size());
}

// Uses the bound that the reader checks, so 2e9 is written as 1e9 and can be read again.
void Write(std::string& out, double number) {
    // No stray number may make the whole file unreadable.
    const double readable =
        std::isnan(number) ? 0 : std::clamp(number, -kLargestMagnitude, kLargestMagnitude);
    fmt::format_to(std::back_inserter(out), "{}", readable);
}

void Write(std::string& out, const std::string& text) {
    // Plain text needs no escapes and is copied as it is. The rest goes through the library, which
    // escapes quotes, backslashes and control characters.
    if (std::ranges::all_of(text, IsPlainAscii)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        out += Value(text).dump(-1, ' ', /*ensure_ascii=*/false, Value::error_handler_t::replace);
    }
}

void Write(std::string& out, const NumberOrText& either) {
    if (either.IsNumber()) {
        Write(out, either.Number().value_or(0));
    } else {
        Write(out, either.Text());
    }
}

// The object's opening brace must already be in out, since BeginItem looks at the last character.
void BeginMember(std::string& out, std::string_view key) {
    BeginItem(out);
    out += '"';
    out += key;
    out += "\":";
}

}  // namespace tallyvane::json
