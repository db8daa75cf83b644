#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/team_record.h"

namespace tallyvane {

// The text as a safe part of a file name: "Game 1/2" gives "Game+1_2".
std::string url_encode(std::string_view text);

// A sorted copy in which ties keep their order. compare(a, b) is negative when a goes before b.
template <class T, class Compare>
[[nodiscard]] std::vector<T> qsort(std::vector<T> list, Compare compare) {
    std::ranges::stable_sort(list, [&](const T& a, const T& b) { return compare(a, b) < 0; });
    return list;
}

template <class List, class T>
bool inTable(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Whether the list holds the player, as stored, at his position; from the bench, at any position.
bool BatterInList(const std::vector<LineupEntry>& list, const LineupEntry& player);

// Of ASCII; the bytes of any other UTF-8 character are none.
constexpr bool IsControlCharacter(unsigned char c) { return c < ' ' || c == 0x7F; }

// Spreadsheets and some editors put that mark at the start of a UTF-8 file.
constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace tallyvane
