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
    ApplyPickerRows({pickerRows.value(0), pickerRows.value(1), pickerRows.value(2), pickerRows.value(3)},
                    player);
    Send(NewPlayer{std::move(player)});
}

}  // namespace tallyvane
