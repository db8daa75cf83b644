import QtQuick
import Tallyvane.Ui

// The label of a fielder or a runner. The mode machine measures its text in the same type and up to the same width.
RoundedBox {
    id: tag

    required property var label
    property alias textColor: name.color

    x: label.place.x - width / 2
    y: label.place.y - 2
    width: name.width + 4
    height: name.height + 4
    visible: name.text !== ""
    radius: 4

    Picture {
        anchors { fill: parent; margins: -3; leftMargin: -8; rightMargin: -8 }
        visible: tag.label.pressed
        name: "images/nameOver.png"
    }
    Label {
        id: name

        x: 2
        y: 2
        width: Math.min(implicitWidth, 72)
        text: tag.label.text
        font.pixelSize: 8
    }
}
