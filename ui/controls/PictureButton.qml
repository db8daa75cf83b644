import Tallyvane.Ui

// Its text is not drawn: it is the accessible name. Without a pressed picture it dims when pressed.
Pressable {
    id: button

    property string picture
    property string pressedPicture

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    Picture {
        id: face

        anchors.fill: parent
        name: button.down && button.pressedPicture ? button.pressedPicture : button.picture
        opacity: button.down && !button.pressedPicture ? 0.6 : 1
    }
}
