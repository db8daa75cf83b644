import QtQuick
import Tallyvane.Ui

// A check box with its text on the right. It shows `checked` and leaves changing that to its owner.
Pressable {
    id: control

    property bool checked: false
    property bool textShown: true
    property real boxSize: 24
    property color textColor: Theme.ink
    property int typeSize: Theme.bodyType

    signal toggled(bool checked)

    implicitWidth: boxSize + (textShown ? label.anchors.leftMargin + label.implicitWidth : 0)
    implicitHeight: Math.max(boxSize, 32)
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked
    onClicked: {
        forceActiveFocus(); // closes the keyboard
        toggled(!checked);
    }

    RoundedBox {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        width: control.boxSize
        height: control.boxSize
        color: control.down ? Theme.surfacePressed : control.checked ? Theme.accent : Theme.surfaceRaised
        borderWidth: 2
        borderColor: Theme.ink

        Item {
            anchors { centerIn: parent; verticalCenterOffset: -box.height / 12 }
            width: box.width * 0.56
            height: box.height * 0.32
            rotation: -45
            visible: control.checked

            Rectangle { width: 3; height: parent.height; color: Theme.ink; antialiasing: true }
            Rectangle { y: parent.height - 3; width: parent.width; height: 3; color: Theme.ink; antialiasing: true }
        }
    }
    Label {
        id: label

        anchors { left: box.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
        visible: control.textShown
        text: control.text
        color: control.textColor
        font.pixelSize: control.typeSize
    }
}
