pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: servers

    required property ServerTab tab
    readonly property ServerEditor editor: tab.editor

    RowList {
        anchors { top: parent.top; bottom: strip.top; left: parent.left; right: panel.visible ? panel.left : parent.right }
        model: servers.tab.rows
        emptyText: "There are no FTP servers yet."

        delegate: SwipeRow {
            id: row

            required property int index
            required property string display
            readonly property string revealed: servers.tab.swipes.revealed[index] ?? ""

            text: display
            mark: index === servers.tab.editedRow ? Theme.surfacePressed : "transparent"
            onReleased: servers.tab.edit(index)
            onSwipedRight: servers.tab.swipeRight(index)
            onSwipedLeft: servers.tab.swipes.toggle(index, "Delete")

            TextButton {
                height: 28
                visible: row.revealed === text
                text: "Delete"
                kind: TextButton.Danger
                onClicked: servers.tab.remove(row.index)
            }
            TextButton {
                width: Math.min(implicitWidth, 0.7 * row.width)
                height: 28
                visible: row.revealed !== "" && row.revealed !== "Delete"
                text: row.revealed
                kind: text === "Verified" ? TextButton.Confirm : TextButton.Plain
                onClicked: servers.tab.test(row.index)
            }
        }
    }
    ServerPanel {
        id: panel

        anchors { top: parent.top; bottom: strip.top; right: parent.right }
        width: 290
        visible: servers.editor.open
        editor: servers.editor
    }
    Item {
        id: strip

        anchors.bottom: parent.bottom
        width: parent.width
        height: 40

        Rectangle { width: parent.width; height: 1; color: Theme.rule }
        PictureButton {
            anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            visible: !servers.editor.open && !editorButton.down
            text: "Get a Server"
            picture: "images/getserver.png"
            pressedPicture: "images/getserver_over.png"
            onClicked: servers.tab.openCloudSite()
        }
        TextButton {
            anchors { right: editorButton.left; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 90
            height: 30
            visible: servers.editor.open
            text: "Cancel"
            onClicked: servers.editor.close()
        }
        TextButton {
            id: editorButton

            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 120
            height: 30
            text: servers.editor.buttonText
            kind: servers.editor.open ? TextButton.Confirm : TextButton.Plain
            onClicked: servers.editor.pressButton()
        }
    }
}
