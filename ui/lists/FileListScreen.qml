pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Backdrop {
    id: screen

    required property FileListScene scene

    TitleBar {
        id: bar

        title: screen.scene.title
    }
    RowList {
        anchors { top: bar.bottom; left: parent.left; right: side.left; bottom: parent.bottom }
        model: screen.scene.rows
        emptyText: screen.scene.emptyText

        delegate: SwipeRow {
            id: row

            required property int index
            required property string display
            readonly property string revealed: screen.scene.swipes.revealed[index] ?? ""

            text: display
            onReleased: screen.scene.releaseRow(index)
            onSwipedLeft: screen.scene.swipes.toggle(index, "Delete")
            onSwipedRight: screen.scene.swipes.toggle(index, "Upload")

            TextButton {
                visible: row.revealed === text
                text: "Delete"
                kind: TextButton.Danger
                onClicked: screen.scene.deleteRow(row.index)
            }
            TextButton {
                visible: row.revealed === text
                text: "Upload"
                kind: TextButton.Confirm
                onClicked: screen.scene.uploadRow(row.index)
            }
        }
    }
    SideBar {
        id: side

        SideButton { text: "New"; kind: TextButton.Primary; onClicked: screen.scene.openNew() }
        SideButton { text: "Import"; onClicked: screen.scene.openImport() }
        SideButton { text: "Menu"; onClicked: screen.scene.openMenu() }
    }
}
