import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: screen

    required property TitleScene scene

    component MenuButton: TextButton {
        width: 140
        height: 52
        typeSize: 20
        kind: TextButton.Light
    }

    Picture {
        anchors.fill: parent
        name: "images/background.png"
        cache: false
    }
    Picture {
        x: Theme.margin
        y: Theme.margin
        name: "images/logo.png"
    }
    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 14

        MenuButton {
            text: "Games"
            kind: TextButton.Primary
            onClicked: screen.scene.openGames()
        }
        MenuButton {
            text: "Teams"
            onClicked: screen.scene.openTeams()
        }
        MenuButton {
            text: "Options"
            onClicked: screen.scene.openOptions()
        }
        MenuButton {
            text: "Help"
            onClicked: screen.scene.openHelp()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44
        color: Qt.alpha(Theme.chrome, 0.9)

        Label {
            y: 5
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: screen.scene.versionLine
            color: Theme.lightInk
            font.pixelSize: Theme.smallType
        }
        Pressable {
            id: link

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: address.implicitWidth + 2 * Theme.margin
            height: 26
            text: screen.scene.webAddress
            Accessible.role: Accessible.Link
            onClicked: screen.scene.openWebSite()

            Label {
                id: address

                anchors.centerIn: parent
                text: link.text
                color: link.down ? Theme.lightInk : Theme.accent
                font { pixelSize: 13; underline: true }
            }
        }
    }
}
