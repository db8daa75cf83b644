import QtQuick
import Tallyvane.Ui

// A rounded rectangle. It is drawn in window pixels, because the software renderer makes scaled corners jagged.
Item {
    id: box

    property alias color: face.color
    property real radius: Theme.radius
    property color borderColor: "transparent"
    property real borderWidth: 0

    Rectangle {
        id: face

        width: box.width * Theme.scale
        height: box.height * Theme.scale
        scale: 1 / Theme.scale
        transformOrigin: Item.TopLeft
        radius: box.radius * Theme.scale
        border { width: box.borderWidth * Theme.scale; color: box.borderColor }
    }
}
