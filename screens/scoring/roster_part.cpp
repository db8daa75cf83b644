/*
 * Builds a player from the add-player panel's entries and sends it to the state.
 */
#include "screens/scoring/roster_part.h"

#include "core/player_picker.h"

namespace tallyvane {

void RosterPart::savePlayer(const QString& name, const QList<int>& pickerRows) {
    PlayerRecord player{{name.toStdString()}};
    // A short list is allowed: value() gives 0 for a missing column.
    for (int column = 0; column < Count(playerColumnData); ++column)
        ApplyPickerRow(column, pickerRows.value(column), player);
    Send(NewPlayer{std::move(player)});
}

}  // namespace tallyvane
