pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// It is laid out in the content of its strip, where the mode machine looks for its names and cells.
Item {
    id: score

    required property var view
    readonly property int columnWidth: 18
    readonly property real firstColumn: view.nameColumnWidth + 200
    readonly property real rightEnd: firstColumn + columnWidth * view.columns.length - 0.5
    readonly property rect pressed: view.pressed ?? Qt.rect(0, 0, 0, 0)

    component Figure: Label {
        property bool current: false

        x: 1
        width: 16
        horizontalAlignment: Text.AlignHCenter
        color: current ? Theme.yellow : Theme.lightInk
        font { pixelSize: 12; bold: current }
    }
    component TeamName: Label {
        x: 195
        color: Theme.lightInk
        font.pixelSize: 10
    }

    TeamName { y: 16; text: score.view.visitor }
    TeamName { y: 33; text: score.view.home }
    Repeater {
        model: [14, 30, 47]

        Rectangle {
            required property int modelData

            x: 192; y: modelData; width: score.rightEnd - x; height: 1
        }
    }
    Rectangle { x: 192; y: 14; width: 1; height: 34 }
    Rectangle { x: score.rightEnd - 1; width: 1; height: 48 }
    Repeater {
        model: score.view.columns.length

        Item {
            id: column

            required property int index
            readonly property var figures: score.view.columns[index]

            x: score.firstColumn + index * score.columnWidth

            Rectangle { width: 1; height: 48 }
            Figure { y: 0.5; text: column.figures?.header ?? ""; font.pixelSize: 11 }
            Figure { y: 15; text: column.figures?.visitor ?? ""; current: column.figures?.visitorOnShow ?? false }
            Figure { y: 32; text: column.figures?.home ?? ""; current: column.figures?.homeOnShow ?? false }
        }
    }
    Rectangle {
        x: score.pressed.x; y: score.pressed.y; width: score.pressed.width; height: score.pressed.height
        color: Theme.pressedVeil
    }
}
