#pragma once

#include <optional>
#include <string>
#include <variant>

namespace tallyvane {

// A value that files hold as a number, as a text or not at all, and that keeps its kind: a uniform
// number is 7 from the picker but "00" or "7" when typed or imported. == compares as stored.
class NumberOrText {
public:
    NumberOrText() = default;
    NumberOrText(int number) : value_(static_cast<double>(number)) {}
    explicit NumberOrText(double number) : value_(number) {}
    NumberOrText(std::string text) : value_(std::move(text)) {}
    NumberOrText(const char* text) : value_(std::string(text)) {}

    bool IsAbsent() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsNumber() const { return std::holds_alternative<double>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }

    // As it is shown: "" when absent, a whole number without a fraction.
    std::string Text() const;

    // The number, or the text read as a decimal number with blanks around it allowed.
    std::optional<double> Number() const;

    bool operator==(const NumberOrText&) const = default;

private:
    std::variant<std::monostate, double, std::string> value_;
};

// A whole number without a fraction, any other with at most 14 significant digits.
std::string PlainNumber(double number);

}  // namespace tallyvane
