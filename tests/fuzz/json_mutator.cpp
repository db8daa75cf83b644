/*
 * Makes small changes to a JSON text that leave it well-formed. MutateJson parses it, lets a
 * Mutator make up to three changes and prints the result. For each change the Mutator lists afresh
 * where every value below the root lies, grouped by key, then draws a key, one of its places and a
 * kind of change. The list cannot be kept from one change to the next, since a change may move or
 * destroy the values it points to.
 */
#include "tests/fuzz/json_mutator.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <vector>

#include "core/one_based.h"
#include "tests/support/dice.h"

namespace tallyvane {
namespace {

using nlohmann::json;

constexpr int kDeepest = 64;  // copying and printing recurse

constexpr std::array kOddNumbers{-2, -1, 31, 32, 99, 100, 255, 256, 9998, 9999, 10'000, 1'000'000'000};
constexpr std::array kOddValues{
    "null",
    "true",
    "[]",
    "{}",
    "[{}]",
    "[null]",
    "0.5",
    "-0.0",
    "1e-9",
    "1e9",
    "-1e9",
    R"("")",
    R"("00")",
    R"("1e308")",
    R"(" 7 ")",
    R"("nan")",
    "0",
    "7",
    R"("-2")",
    R"("{")",
    R"("PM")",
    R"("{0}%s")",
    R"("a\u0000\n")",
    R"("<é\"&,|/>⚾")",
};

// Both point into the tree and may dangle once the parent gains or loses an item.
struct Place {
    json* parent;
    json* value;
};

class Mutator : public Dice {
public:
    using Dice::Dice;

    // Each key is as likely as any other, or all changes would fall on the many pitches.
    bool ChangeOneValue(json& root) {
        places_.clear();
        if (!Collect(root, "", 0) || places_.empty()) return false;
        const std::vector<Place>& namesakes = AnyOf(places_).second;
        const Place place = AnyOf(namesakes);
        switch (Between(0, 11)) {
            case 0:
            case 1: Drop(place); break;
            case 2: Double(place); break;
            case 3:
            // Blend takes the other value as a copy, since it may be the very value being changed
            // or lie within it.
            case 4: Blend(*place.value, *AnyOf(namesakes).value); break;
            case 5: *place.value = json::parse(AnyOf(kOddValues)); break;
            case 6:
            case 7: Scatter(namesakes); break;
            default: Vary(*place.value);
        }
        return true;
    }

private:
    bool Collect(json& parent, const std::string& name, int depth) {
        if (!parent.is_structured()) return true;
        if (depth > kDeepest) return false;
        for (auto item = parent.begin(); item != parent.end(); ++item) {
            // Items of a list are named after the list: those of "plays" go under "plays[]", and
            // those of a list within it under "plays[][]".
            const std::string key = parent.is_object() ? item.key() : name + "[]";
            places_[key].push_back({&parent, &*item});
            if (!Collect(*item, key, depth + 1)) return false;
        }
        return true;
    }

    void Drop(Place place) {
        // Erasing needs an iterator, which is found by address. The value is still in its parent,
        // so the search ends.
        auto item = place.parent->begin();
        while (&*item != place.value) ++item;
        place.parent->erase(item);
    }

    void Double(Place place) {
        // Copied before the insertion, which may move the array's items.
        json copy = *place.value;
        json& parent = *place.parent;
        if (parent.is_array()) {
            parent.insert(parent.begin() + Between(0, Count(parent)), std::move(copy));
        } else {
            // The key may come from anywhere in the document, and replaces the value if the object
            // already has it.
            parent[AnyOf(places_).first] = std::move(copy);
        }
    }

    // A record takes about half of the other's fields; anything else is replaced.
    void Blend(json& value, json other) {
        if (!value.is_object() || !other.is_object()) return value.swap(other);
        for (auto item = other.begin(); item != other.end(); ++item) {
            if (OneIn(2)) value[item.key()] = *item;
        }
    }

    // Gives one new value to many places, so that it meets many plays in a single run.
    void Scatter(const std::vector<Place>& namesakes) {
        json value = *AnyOf(namesakes).value;
        if (value.is_structured()) return;  // one could lie within another
        Vary(value);
        for (const Place& place : namesakes) {
            // Checked for each place, since one key may hold a plain value here and a list or
            // record there.
            if (OneIn(2) && !place.value->is_structured()) *place.value = value;
        }
    }

    // Keeps its kind.
    void Vary(json& value) {
        if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_number()) {
            value = OneIn(4) ? AnyOf(kOddNumbers) : Between(0, OneIn(2) ? 4 : 31);
        } else if (value.is_string()) {
            const json odd = json::parse(AnyOf(kOddValues));
            // An odd value that is no string is replaced by a run of W's, which may be empty or
            // very long.
            value = odd.is_string() ? odd : json(std::string(Between(0, 299), 'W'));
        } else if (value.is_array() && !OneIn(3)) {
            // Emptiness is tested first, because an empty array has no front to copy.
            value.push_back(value.empty() || OneIn(2) ? json::object() : json(value.front()));
        } else {
            // Empties a record or a list; null stays null.
            value.clear();
        }
    }

    std::map<std::string, std::vector<Place>> places_;  // by key; the items of a list share one
};

}  // namespace

std::optional<std::string> MutateJson(std::string_view text, std::uint32_t seed) {
    // Text that does not parse gives a discarded value, which holds no places, so the first change
    // fails and nothing is returned.
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    Mutator mutator(seed);
    for (int left = mutator.Between(1, 3); left > 0; --left) {
        // Earlier changes are given up too: if the first drops the only value, a second finds
        // nothing to change.
        if (!mutator.ChangeOneValue(root)) return std::nullopt;
    }
    return root.dump();
}

}  // namespace tallyvane
