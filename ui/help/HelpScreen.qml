import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: screen

    required property HelpScene scene

    WebPane {
        anchors { fill: parent; bottomMargin: strip.height }
        url: screen.scene.page
    }
    Rectangle {
        id: strip

        anchors.bottom: parent.bottom
        width: parent.width
        height: 25
        color: Theme.chrome

        PictureButton {
            anchors { right: parent.horizontalCenter; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 150
            height: 22
            text: "Main Menu"
            picture: "images/helpback.png"
            onClicked: screen.scene.openMenu()
        }
        PictureButton {
            anchors { left: parent.horizontalCenter; leftMargin: 10; verticalCenter: parent.verticalCenter }
            width: 150
            height: 24
            text: "Online Videos"
            picture: "images/helpvideos.png"
            onClicked: screen.scene.openVideos()
        }
    }
}
