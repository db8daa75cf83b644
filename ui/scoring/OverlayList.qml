pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// A list of players that pops up inside an overlay. It is on show while it has rows.
ListFrame {
    id: popup

    property var rows: []

    signal chosen(int row) // from 1

    visible: rows.length > 0

    RowList {
        anchors.fill: parent
        model: popup.rows

        delegate: SwipeRow {
            required property int index
            required property string modelData

            height: 31
            text: modelData
            onReleased: popup.chosen(index + 1)
        }
    }
}
