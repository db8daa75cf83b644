pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// A list that pops up for one of its rows to be chosen.
ListFrame {
    id: popup

    property var rows: []
    property alias emptyText: list.emptyText
    readonly property int rowHeight: 31

    signal chosen(int row) // from 1

    visible: rows.length > 0

    RowList {
        id: list

        anchors.fill: parent
        model: popup.rows.length

        delegate: SwipeRow {
            required property int index

            height: popup.rowHeight
            text: popup.rows[index] ?? ""
            onReleased: popup.chosen(index + 1)
        }
    }
}
