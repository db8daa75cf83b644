import QtQuick
import Tallyvane.Ui

// The strip at a screen's right edge, under the title bar, in which its SideButtons are stacked.
Rectangle {
    default property alias buttons: stack.data

    anchors { top: parent.top; topMargin: Theme.titleBarHeight; right: parent.right; bottom: parent.bottom }
    width: 76
    color: Theme.chrome

    Column {
        id: stack

        anchors { fill: parent; margins: 6; topMargin: Theme.margin }
        spacing: Theme.margin
    }
}
