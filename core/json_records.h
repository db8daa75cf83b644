#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <tuple>
#include <vector>

#include "core/file_extras.h"
#include "core/json_values.h"
#include "core/one_based.h"
#include "core/types.h"

// Reads and writes any record that has a table of its fields, and lists of such; private to core.
namespace tallyvane::json {

// The table of a record: a tuple of the kinds of field below. Each kind knows how to Load itself (from
// null when the file lacks it), whether it IsOmitted from the file, and how to Store its value.
template <class T>
inline constexpr auto kFields = std::tuple{};

template <class T>
concept Record = std::same_as<decltype(T::extras), FileExtras>;

template <Record T>
bool Read(const Value& value, T& record);
template <Record T>
void Write(std::string& out, const T& record);

// Lists

// An enum in a list that may have gaps.
template <NamedEnum Enum>
bool Read(const Value& value, std::optional<Enum>& member) {
    return value.is_null() || IsEmpty(value) || Read(value, member.emplace());
}

inline void Write(std::string& out, const std::optional<RUNNER_ADVANCE>& leg) {
    if (leg) return Write(out, *leg);
    out += "null";
}

inline void Write(std::string& out, const std::optional<ERROR_TYPE>& kind) {
    if (kind) return Write(out, *kind);
    out += "{}";
}

template <class T>
bool Read(const Value& value, std::vector<T>& list) {
    if (!value.is_array() && !IsEmpty(value)) return false;
    for (const Value& item : value) {
        if (!Read(item, list.emplace_back())) return false;
    }
    return true;
}

// A list that is too short leaves the last places empty.
template <class T, std::size_t Size>
bool Read(const Value& value, std::array<T, Size>& list) {
    if ((!value.is_array() && !IsEmpty(value)) || value.size() > Size) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!Read(value[i], list.at(i))) return false;
    }
    return true;
}

template <class List>
requires std::ranges::range<List>
void Write(std::string& out, const List& list) {
    out += '[';
    for (const auto& item : list) {
        BeginItem(out);
        Write(out, item);
    }
    out += ']';
}

// Fields

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// A member of the record.
template <class Owner, class T>
struct Field {
    std::string_view key;
    T Owner::*member;
    Range range;  // of an int

    constexpr Field(std::string_view name, T Owner::*place, Range limits = {})
        : key(name), member(place), range(limits) {}

    bool Load(const Value* value, Owner& record) const {
        T& target = record.*member;
        if (value == nullptr) {
            target = WhenAbsent();
            return true;
        }
        if constexpr (std::same_as<T, int>) {
            return Read(*value, target, range);
        } else if constexpr (kIsOptional<T>) {
            return Read(*value, target.emplace());
        } else {
            return Read(*value, target);
        }
    }

    bool IsOmitted(const Owner& record, bool wasAbsent) const {
        const bool canBeUnset = kIsOptional<T> || std::same_as<T, NumberOrText>;
        return (canBeUnset || wasAbsent) && record.*member == WhenAbsent();
    }

    void Store(std::string& out, const Owner& record) const {
        if constexpr (kIsOptional<T>) {
            Write(out, Readable(*(record.*member)));
        } else {
            Write(out, Readable(record.*member));
        }
    }

    // A count that was read at its limit may have grown since, and must not make the file unreadable.
    int Readable(int number) const { return std::clamp(number, range.least, range.most); }
    static const auto& Readable(const auto& other) { return other; }

    const T& WhenAbsent() const {
        if constexpr (std::same_as<T, bool>) {
            static constexpr bool kAbsentFlag = false;  // whatever a new record starts with
            return kAbsentFlag;
        } else {
            static const Owner blank{};
            return blank.*member;
        }
    }
};

// The number of entries of a list, which stands before it in the table.
template <class Owner, class Entry>
struct CountField {
    std::string_view key;
    int Owner::*member;
    std::vector<Entry> Owner::*list;

    constexpr CountField(std::string_view name, int Owner::*place, std::vector<Entry> Owner::*counted)
        : key(name), member(place), list(counted) {}

    bool Load(const Value* value, Owner& record) const {
        record.*member = Count(record.*list);
        return value == nullptr || Read(*value, record.*member, {0, Count(record.*list)});
    }
    bool IsOmitted(const Owner& record, bool wasAbsent) const {
        return wasAbsent && record.*member == Count(record.*list);
    }
    void Store(std::string& out, const Owner& record) const { Write(out, record.*member); }
};

// A list that has no member because we leave it empty. If a file has filled it, it is an unknown field.
struct UnusedList {
    std::string_view key;

    static bool Load(const Value*, const auto&) { return true; }
    static bool IsOmitted(const auto&, bool wasAbsent) { return wasAbsent; }
    static void Store(std::string& out, const auto&) { out += "[]"; }
};

// Whether a member of a JSON object is this field's to load.
bool Claims(const auto& field, std::string_view key, const Value&) { return field.key == key; }
inline bool Claims(const UnusedList& field, std::string_view key, const Value& value) {
    return field.key == key && IsEmpty(value);
}

// Records

// Calls visit(field, its bit of FileExtras::absentFields) in the order of the table.
template <Record T>
void ForEachField(auto visit) {
    constexpr std::size_t kSize = std::tuple_size_v<decltype(kFields<T>)>;
    static_assert(kSize >= 1 && kSize <= 64);
    int index = 0;
    std::apply([&](const auto&... field) { (visit(field, std::uint64_t{1} << index++), ...); }, kFields<T>);
}

template <Record T>
bool KeepUnknownFields(const Value& object, T& record) {
    Value unknown;
    for (auto item = object.begin(); item != object.end(); ++item) {
        bool known = false;
        ForEachField<T>([&](const auto& field, auto) { known = known || Claims(field, item.key(), *item); });
        if (known) continue;
        if (!IsShallow(*item)) return false;
        unknown[item.key()] = *item;
    }
    if (!unknown.empty()) record.extras.unknownFields = unknown.dump();
    return true;
}

template <Record T>
bool Read(const Value& value, T& record) {
    if (!value.is_object() && !IsEmpty(value)) return false;
    bool loaded = true;
    ForEachField<T>([&](const auto& field, std::uint64_t bit) {
        const auto found = value.find(field.key);
        const bool present = found != value.end() && Claims(field, field.key, *found);
        if (!present) record.extras.absentFields |= bit;
        loaded = loaded && field.Load(present ? &*found : nullptr, record);
    });
    return loaded && KeepUnknownFields(value, record);
}

template <Record T>
void Write(std::string& out, const T& record) {
    out += '{';
    ForEachField<T>([&](const auto& field, std::uint64_t bit) {
        if (field.IsOmitted(record, (record.extras.absentFields & bit) != 0)) return;
        BeginMember(out, field.key);
        field.Store(out, record);
    });
    if (const std::string& unknown = record.extras.unknownFields; !unknown.empty()) {
        BeginItem(out);
        out.append(unknown, 1, unknown.size() - 2);  // without its braces
    }
    out += '}';
}

std::string Encode(const auto& value) {
    std::string text;
    Write(text, value);
    return text;
}

}  // namespace tallyvane::json
