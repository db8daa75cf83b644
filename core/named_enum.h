/*
 * Gives enums names that can be looked up. The macro keeps the member list as text, which is cut
 * at its commas into an array, and a name's index there serves as its member's number. Members
 * must therefore have no values of their own: "A = 5" would become the name at index 0.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Declares an enum, numbered from 0, whose member names can be asked for at run time.
#define TALLYVANE_NAMED_ENUM(Type, ...)             \
    enum class Type : std::uint8_t { __VA_ARGS__ }; \
    constexpr std::string_view MemberList(Type) { return #__VA_ARGS__; }

namespace tallyvane {

template <class Enum>
concept NamedEnum = requires(Enum value) {
    MemberList(value);
};

template <NamedEnum Enum>
constexpr auto SplitMemberList() {
    constexpr std::string_view list = MemberList(Enum{});
    std::array<std::string_view, std::count(list.begin(), list.end(), ',') + 1> names;
    std::size_t start = 0;
    for (std::string_view& name : names) {
        start = list.find_first_not_of(", ", start);
        // For the last name find returns npos, and substr stops at the end of the list.
        name = list.substr(start, list.find(',', start) - start);
        start += name.size();
    }
    return names;
}

// The member names in the order of their values.
template <NamedEnum Enum>
inline constexpr auto kMemberNames = SplitMemberList<Enum>();

template <NamedEnum Enum>
constexpr int NumberOf(Enum value) {
    return static_cast<int>(value);
}

template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
    return kMemberNames<Enum>.at(NumberOf(value));
}

template <NamedEnum Enum>
constexpr std::optional<Enum> MemberNumbered(long long number) {
    if (number < 0 || number >= std::ssize(kMemberNames<Enum>)) return std::nullopt;
    return static_cast<Enum>(number);
}

template <NamedEnum Enum>
constexpr std::optional<Enum> MemberNamed(std::string_view name) {
    const auto& names = kMemberNames<Enum>;
    // An unknown name gives the index just past the last one, which MemberNumbered turns into
    // nullopt.
    return MemberNumbered<Enum>(std::find(names.begin(), names.end(), name) - names.begin());
}

}  // namespace tallyvane
