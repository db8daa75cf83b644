/*
 * Checks character replacement in encoded names and that sorting is stable.
 */
#include "core/utilities.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(Utilities, EncodesFileNames) {
    EXPECT_EQ(url_encode("Game 1/2"), "Game+1_2");
    EXPECT_EQ(url_encode("a-Z_9.~\n+é"), "a-Z_9.~_____");
}

TEST(Utilities, SortsWithoutReorderingTies) {
    std::vector<int> numbers;
    std::vector<int> evenThenOdd(40);
    for (int n = 0; n < 40; ++n) {
        numbers.push_back(n);
        // Even n fill the first half and odd n the second: 6 goes to index 3, 7 to 23.
        evenThenOdd[n % 2 * 20 + n / 2] = n;
    }
    EXPECT_EQ(qsort(numbers, [](int a, int b) { return a % 2 - b % 2; }), evenThenOdd);
}

}  // namespace
}  // namespace tallyvane
