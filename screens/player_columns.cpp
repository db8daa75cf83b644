/*
 * Splits the picker's column table into separate lists of labels, widths and alignments for the
 * view. Each list has one entry per column in table order, so an index means the same column in
 * all of them.
 */
#include "screens/player_columns.h"

#include "core/player_picker.h"
#include "screens/qt_text.h"

namespace tallyvane {
namespace {

template <class Describe>
QVariantList ForEachColumn(Describe describe) {
    QVariantList values;
    // The QVariant keeps a column's whole label list as one entry.
    for (const PickerColumn& column : playerColumnData) values.append(QVariant(describe(column)));
    return values;
}

}  // namespace

QVariantList PlayerColumns::labels() {
    return ForEachColumn([](const PickerColumn& column) { return ToQtList(column.labels); });
}

QVariantList PlayerColumns::widths() {
    return ForEachColumn([](const PickerColumn& column) { return column.width; });
}

QVariantList PlayerColumns::alignments() {
    return ForEachColumn([](const PickerColumn& column) -> int {
        return column.alignment == PickerColumn::Alignment::Left ? Qt::AlignLeft : Qt::AlignHCenter;
    });
}

}  // namespace tallyvane
