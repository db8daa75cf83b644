#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/team_record.h"

// The four wheels on which a player's number, hands and position are chosen.
namespace tallyvane {

struct PickerColumn {
    enum class Alignment : std::uint8_t { Left, Centre };

    std::span<const std::string_view> labels;
    Alignment alignment = Alignment::Centre;
    int width = 0;  // content units
};

// Uniform number, bats, throws, position.
extern const std::array<PickerColumn, 4> playerColumnData;

// For each column an index into its labels, from 0.
using PickerRows = std::array<int, 4>;

// The rows that show the player. A uniform number that the wheel lacks gives its last row, "00".
PickerRows PickerRowsOf(const PlayerRecord& player);

// Stores the row's value in the player and leaves his other fields alone.
void ApplyPickerRow(int column, int row, PlayerRecord& player);

}  // namespace tallyvane
