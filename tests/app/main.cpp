/*
 * Runs the linked Google Tests while an Offscreen object is alive.
 */
#include <gtest/gtest.h>

#include "tests/driver/offscreen.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const tallyvane::Offscreen offscreen(argc, argv);
    return RUN_ALL_TESTS();
}
