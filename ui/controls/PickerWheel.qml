pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// Several wheels side by side. Columns and rows count from 0.
RoundedBox {
    id: wheel

    property var columns: [] // a list of labels for each column
    property var names: [] // the columns' accessible names
    property var shares: [] // each column's part of the width, adding up to 1; none: equal parts
    property var alignments: [] // of each column's labels; none: centred
    property var rows: [] // where the columns open; they turn there again whenever this changes
    property int visibleRows: 5
    property int typeSize: 16
    property bool ready: false // false while it is being built or reset

    // By the user.
    signal turned(int column, int row)

    // Where the columns stand now.
    function currentRows(): var {
        return Array.from(columns, (labels, index) => (repeater.itemAt(index) as WheelColumn).currentIndex);
    }
    function reset() {
        ready = false;
        for (let index = 0; index < repeater.count; ++index)
            (repeater.itemAt(index) as WheelColumn)?.turnTo(rows[index] ?? 0);
        ready = true;
    }

    implicitWidth: 320
    implicitHeight: 170
    color: Theme.surfaceRaised
    borderWidth: 1
    borderColor: Theme.outline
    onRowsChanged: reset()
    Component.onCompleted: reset()

    RoundedBox {
        anchors.centerIn: parent
        width: parent.width - 8
        height: strip.height / wheel.visibleRows
        color: Theme.surfacePressed
    }
    Row {
        id: strip

        anchors { fill: parent; margins: 2 }

        Repeater {
            id: repeater

            model: wheel.columns.length

            WheelColumn {
                required property int index

                width: strip.width * (wheel.shares[index] ?? 1 / wheel.columns.length)
                height: strip.height
                model: wheel.columns[index]
                visibleItemCount: wheel.visibleRows
                typeSize: wheel.typeSize
                alignment: wheel.alignments[index] ?? Text.AlignHCenter
                label: wheel.names[index] ?? ""
                onCurrentIndexChanged: {
                    if (wheel.ready)
                        wheel.turned(index, currentIndex);
                }
            }
        }
    }
}
