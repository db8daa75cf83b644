/*
 * Translates between a player record and rows on four wheels. PickerRowsOf finds a row for
 * whatever the record holds, and ApplyPickerRow writes back one chosen row, so showing a player
 * leaves his record as it was even where the row only stands in for his value.
 */
#include "core/player_picker.h"

#include <algorithm>
#include <cmath>

#include "core/one_based.h"

namespace tallyvane {
namespace {

constexpr int kDoubleZeroRow = 100;

// "00", "01" and so on up to "99".
constexpr auto kDigitPairs = [] {
    std::array<std::array<char, 2>, kDoubleZeroRow> pairs{};
    for (int n = 0; n < Count(pairs); ++n) {
        pairs.at(n) = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    }
    return pairs;
}();

// The labels are views into kDigitPairs, which therefore has to outlive them. Row 7 drops the
// leading zero of "07", row 42 keeps both digits.
constexpr auto kNumbers = [] {
    std::array<std::string_view, kDoubleZeroRow + 1> labels;
    for (int n = 0; n < kDoubleZeroRow; ++n) {
        labels.at(n) = std::string_view(kDigitPairs.at(n).data(), 2).substr(n < 10 ? 1 : 0);
    }
    labels.back() = "00";
    return labels;
}();

constexpr std::array<std::string_view, 3> kBats{"RH", "LH", "SH"};
constexpr std::array<std::string_view, 2> kThrows{"RH", "LH"};

// "7" and "07" both give row 7. "00" needs its own test, as it reads as 0 and would give row 0;
// 7.5, 120 and an absent number share its row 100.
int NumberRow(const NumberOrText& uniformNumber) {
    const double number = uniformNumber.Number().value_or(-1);
    const bool listed = number >= 0 && number < kDoubleZeroRow && number == std::floor(number);
    return listed && uniformNumber != "00" ? static_cast<int>(number) : kDoubleZeroRow;
}

// An imported player's hand may be any text; it opens on the last row.
int HandRow(std::span<const std::string_view> labels, std::string_view hand) {
    // The search stops before the last label, so a hand that is not found yields the last index
    // and not one past it.
    return static_cast<int>(std::find(labels.begin(), labels.end() - 1, hand) - labels.begin());
}

}  // namespace

// The header's extern declaration gives this constant external linkage. Its order is the column
// numbering that ApplyPickerRow and PickerRowsOf use.
constexpr std::array<PickerColumn, 4> playerColumnData{{
    {kNumbers, PickerColumn::Alignment::Centre, 40},
    {kBats, PickerColumn::Alignment::Centre, 54},
    {kThrows, PickerColumn::Alignment::Centre, 54},
    {kMemberNames<POSITION>, PickerColumn::Alignment::Left, 154},
}};

PickerRows PickerRowsOf(const PlayerRecord& player) {
    return {NumberRow(player.UniformNumber), HandRow(kBats, player.Bats), HandRow(kThrows, player.Throws),
            NumberOf(player.Position)};
}

void ApplyPickerRow(int column, int row, PlayerRecord& player) {
    row = std::clamp(row, 0, Count(playerColumnData.at(column).labels) - 1);
    if (column == 0) player.UniformNumber = row == kDoubleZeroRow ? NumberOrText("00") : NumberOrText(row);
    if (column == 1) player.Bats = kBats.at(row);
    if (column == 2) player.Throws = kThrows.at(row);
    if (column == 3) player.Position = static_cast<POSITION>(row);
}

}  // namespace tallyvane
