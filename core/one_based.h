#pragma once

#include <iterator>
#include <vector>

// Files, and so the records, count innings, at-bats, bases and actions from 1. Those numbers become
// C++ indexes here and nowhere else.
namespace tallyvane {

template <class List>
constexpr int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

// The n-th element, which must exist.
template <class List>
constexpr auto& Nth(List& list, int n) {
    return list.at(static_cast<std::size_t>(n - 1));
}

// The n-th element, or null beyond either end.
template <class List>
constexpr auto* FindNth(List& list, int n) {
    return n >= 1 && n <= Count(list) ? &Nth(list, n) : nullptr;
}

// A copy of the n-th element, or an empty value beyond either end.
template <class List>
typename List::value_type NthOrEmpty(const List& list, int n) {
    const auto* element = FindNth(list, n);
    return element ? *element : typename List::value_type{};
}

// The n-th element, after lengthening the list with empty values where it is too short.
template <class T>
T& GrowToNth(std::vector<T>& list, int n) {
    if (Count(list) < n) list.resize(static_cast<std::size_t>(n));
    return Nth(list, n);
}

template <class T>
void EraseNth(std::vector<T>& list, int n) {
    list.erase(list.begin() + (n - 1));
}

}  // namespace tallyvane
