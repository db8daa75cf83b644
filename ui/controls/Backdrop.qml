import QtQuick
import Tallyvane.Ui

// The ground of a screen or an overlay. No touch gets past it, and a tap on it closes the keyboard.
Rectangle {
    id: backdrop

    signal tapped(real x, real y)

    anchors.fill: parent
    color: Theme.surface

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
        onClicked: mouse => {
            backdrop.forceActiveFocus();
            backdrop.tapped(mouse.x, mouse.y);
        }
    }
}
