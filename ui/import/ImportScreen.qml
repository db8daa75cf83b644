pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Backdrop {
    id: screen

    required property ImportScene scene

    TitleBar {
        id: bar

        title: screen.scene.title
        subtitle: screen.scene.hint
    }
    Rectangle {
        id: status

        anchors { top: bar.bottom; left: parent.left; right: side.left }
        height: reason.text === "" ? 0 : reason.height + Theme.margin
        color: Theme.danger

        Label {
            id: reason

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            text: screen.scene.status
            color: Theme.lightInk
            wrapMode: Text.Wrap
            maximumLineCount: 6
        }
    }
    RowList {
        anchors { top: status.bottom; left: parent.left; right: side.left; bottom: parent.bottom }
        model: screen.scene.rows
        emptyText: screen.scene.emptyText

        delegate: SwipeRow {
            id: row

            required property int index
            required property string display
            readonly property string revealed: screen.scene.swipes.revealed[index] ?? ""

            text: display
            onReleased: screen.scene.open(index)
            onSwipedRight: screen.scene.swipeRight(index)
            onSwipedLeft: screen.scene.swipeLeft(index)

            TextButton {
                width: 90
                height: 28
                visible: row.revealed !== ""
                text: row.revealed
                kind: text === "Download" ? TextButton.Confirm : text === "Overwrite" ? TextButton.Primary : TextButton.Danger
                onClicked: text === "Delete" ? screen.scene.remove(row.index) : screen.scene.download(row.index)
            }
        }
    }
    SideBar {
        id: side

        width: 102

        PictureButton {
            text: "Velloran"
            picture: "images/vellorancloudbutton.png"
            pressedPicture: "images/vellorancloudbuttonOver.png"
            onClicked: screen.scene.listCloud()
        }
        SideButton { text: "Server..."; onClicked: chooser.visible = true }
        SideButton { text: "Return"; onClicked: screen.scene.goBack() }
    }
    ServerChooser {
        id: chooser

        anchors.fill: parent
        visible: false
        servers: screen.scene.servers
        onDismissed: visible = false
        onChosen: row => {
            visible = false;
            screen.scene.listServer(row);
        }
    }
}
