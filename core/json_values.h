#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "core/named_enum.h"
#include "core/number_or_text.h"

// Single values in JSON; private to core. Files are read through a parsed tree, but written straight as
// text: the game is saved while the scorer waits, and a tree of it takes many times as long.
namespace tallyvane::json {

using Value = nlohmann::json;

// Far beyond any game, and small enough for sums and products to stay within an int.
inline constexpr int kLargestCount = 9999;

struct Range {
    int least = 0;
    int most = kLargestCount;
};

// Text that is not JSON gives a value that no Read accepts.
Value Parse(std::string_view text);

// An empty record and an empty list are one value.
inline bool IsEmpty(const Value& value) { return value.is_structured() && value.empty(); }

// Whether a value of any shape can be copied and printed, which both recurse.
bool IsShallow(const Value& value);

// Each is false, and leaves its target alone, when the value has the wrong type or is out of range.
bool Read(const Value& value, bool& flag);
bool Read(const Value& value, int& number, Range range = {});
bool Read(const Value& value, double& number);
bool Read(const Value& value, std::string& text);
bool Read(const Value& value, NumberOrText& either);

template <NamedEnum Enum>
bool Read(const Value& value, Enum& member) {
    int number = 0;
    if (!Read(value, number) || !MemberNumbered<Enum>(number)) return false;
    member = static_cast<Enum>(number);
    return true;
}

// Each appends to out.
void Write(std::string& out, bool flag);
void Write(std::string& out, int number);
void Write(std::string& out, double number);
void Write(std::string& out, const std::string& text);  // bytes that are not UTF-8 become U+FFFD
void Write(std::string& out, const NumberOrText& either);

template <NamedEnum Enum>
void Write(std::string& out, Enum member) {
    Write(out, NumberOf(member));
}

// Within an object or array that is being written: a comma, unless this is its first item.
inline void BeginItem(std::string& out) {
    if (out.back() != '{' && out.back() != '[') out += ',';
}

// The key is one of our own, which need no escapes.
void BeginMember(std::string& out, std::string_view key);

}  // namespace tallyvane::json
