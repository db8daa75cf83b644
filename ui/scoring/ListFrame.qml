import QtQuick
import Tallyvane.Ui

// The ground of a list that lies over the field, with a rim that sets it off.
Item {
    Rectangle {
        anchors { fill: parent; margins: -3 }
        radius: Theme.radius
        color: Theme.chrome
        border.color: Theme.accent
    }
    Backdrop {}
}
