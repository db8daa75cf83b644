import QtQuick
import Tallyvane.Ui

// A picture of the resource folder, at its own size unless it is given another.
Item {
    id: picture

    property string name // such as "images/field.png"
    property alias cache: image.cache // whether it stays in memory when it has left the screen
    readonly property int density: Theme.scale * Screen.devicePixelRatio >= 2 ? 2 : 1

    implicitWidth: image.implicitWidth / density
    implicitHeight: image.implicitHeight / density

    Image {
        id: image

        anchors.fill: parent
        source: picture.name && Theme.resources + picture.name.replace(/\.png$/, picture.density > 1 ? "@2.png" : ".png")
    }
}
