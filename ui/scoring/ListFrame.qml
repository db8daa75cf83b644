import QtQuick
import Tallyvane.Ui

// The ground of a list that lies over the field, with a rim that sets it off.
Item {
    RoundedBox {
        anchors { fill: parent; margins: -3 }
        color: Theme.chrome
        borderWidth: 1
        borderColor: Theme.accent
    }
    Backdrop {}
}
