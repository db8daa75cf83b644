/*
 * Checks that a player's values and the rows of the picker's four wheels convert into each other.
 */
#include "core/player_picker.h"

#include <gtest/gtest.h>

namespace tallyvane {
namespace {

TEST(PlayerPicker, OpensOnThePlayersValues) {
    // Numbers 0 to 99 have their own rows. Row 100 is "00", and it also takes what has no row,
    // such as "x" or the number 100.
    const std::pair<PlayerRecord, PickerRows> cases[] = {
        {{{"Ann", 0}, POSITION::Bench, "RH", "RH"}, {0, 0, 0, 0}},
        {{{"Ann", "00"}, POSITION::ExtraHitter9, "LH", "LH"}, {100, 1, 1, 31}},
        {{{"Ann", " 12"}, POSITION::Catcher, "both", ""}, {12, 2, 1, 2}},
        {{{"Ann", "x"}, POSITION::Pitcher, "SH", "RH"}, {100, 2, 0, 1}},
        {{{"Ann", 100}, POSITION::Bench, "RH", "RH"}, {100, 0, 0, 0}},
    };
    for (const auto& [player, rows] : cases) EXPECT_EQ(PickerRowsOf(player), rows);
}

TEST(PlayerPicker, StoresWhatTheWheelsShow) {
    for (int row = 0; row <= 100; ++row) {
        // The remainders take the shorter wheels through their 3, 2 and 32 rows.
        const PickerRows rows{row, row % 3, row % 2, row % 32};
        PlayerRecord player;
        for (int column = 0; column < 4; ++column) ApplyPickerRow(column, rows.at(column), player);
        EXPECT_EQ(player.UniformNumber.Text(), playerColumnData[0].labels[row]);
        // Row 100 must be stored as text, since as a number "00" would turn into 0.
        EXPECT_EQ(player.UniformNumber.IsText(), row == 100);
        EXPECT_EQ(PickerRowsOf(player), rows);
    }
}

}  // namespace
}  // namespace tallyvane
