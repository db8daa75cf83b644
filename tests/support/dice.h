#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace tallyvane {

// The same seed gives the same throws anywhere, which the standard library's distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    int Between(int least, int most) {
        return least + static_cast<int>(engine_() % static_cast<unsigned>(most - least + 1));
    }

    bool OneIn(int times) { return Between(1, times) == 1; }

    template <class List>
    const typename List::value_type& AnyOf(const List& list) {
        return *std::next(list.begin(), Between(0, static_cast<int>(list.size()) - 1));
    }

private:
    std::mt19937 engine_;
};

}  // namespace tallyvane
