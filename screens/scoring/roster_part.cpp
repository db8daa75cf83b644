#include "screens/scoring/roster_part.h"

#include "core/player_picker.h"
#include "screens/qt_text.h"

namespace tallyvane {

QVariantList RosterPart::pickerColumns() {
    QVariantList columns;
    for (const PickerColumn& column : playerColumnData) columns.append(QVariant(ToQtList(column.labels)));
    return columns;
}

QVariantList RosterPart::pickerShares() {
    double whole = 0;
    for (const PickerColumn& column : playerColumnData) whole += column.width;
    QVariantList shares;
    for (const PickerColumn& column : playerColumnData) shares.append(column.width / whole);
    return shares;
}

void RosterPart::savePlayer(const QString& name, const QList<int>& pickerRows) {
    PlayerRecord player{{name.toStdString()}};
    for (int column = 0; column < Count(playerColumnData); ++column)
        ApplyPickerRow(column, pickerRows.value(column), player);
    Send(NewPlayer{std::move(player)});
}

}  // namespace tallyvane
