import QtQuick
import Tallyvane.Ui

// The date wheel or the time wheel. It fades in, and is gone at once.
Item {
    id: details

    property alias names: wheel.names
    property alias columns: wheel.columns
    property alias rows: wheel.rows

    signal turned(int column, int row)

    x: 84
    y: 44
    width: 320
    height: 225
    onVisibleChanged: wheel.reset()

    Backdrop {}
    PickerWheel {
        id: wheel

        anchors { fill: parent; margins: 6; topMargin: Theme.margin; bottomMargin: 0 }
        typeSize: Theme.titleType
        onTurned: (column, row) => details.turned(column, row)

        NumberAnimation on opacity { running: details.visible; from: 0; to: 1; duration: 500 }
    }
    Label {
        anchors { top: wheel.bottom; topMargin: Theme.margin; horizontalCenter: wheel.horizontalCenter }
        text: "Tap here when it is set."
        color: Theme.mutedInk
    }
}
