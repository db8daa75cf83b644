pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// The team's name and staff, and beside them its roster.
Item {
    id: pane

    required property EditTeamScene scene
    property alias name: nameEntry.text
    property alias manager: managerEntry.text
    property alias coach: coachEntry.text

    component Entry: Column {
        property alias label: caption.text
        property alias text: field.text
        readonly property alias editing: field.activeFocus

        spacing: 2

        Label {
            id: caption

            font.weight: Font.Medium
        }
        InputField {
            id: field

            width: 160
            label: caption.text
        }
    }

    anchors.fill: parent

    Column {
        x: Theme.margin
        y: coachEntry.editing ? 4 : 24 // clear of the keyboard
        spacing: Theme.margin

        Entry { id: nameEntry; label: "Team Name: "; text: pane.scene.teamName }
        Entry { id: managerEntry; label: "Manager: "; text: pane.scene.managerName }
        Entry { id: coachEntry; label: "Coach: "; text: pane.scene.coachName }
    }
    RowList {
        id: roster

        anchors { fill: parent; leftMargin: 180 }
        model: pane.scene.rows

        delegate: SwipeRow {
            id: row

            required property int index
            required property string display
            readonly property bool adds: index === 0

            text: display
            bold: adds
            textColor: adds ? Theme.green : Theme.ink
            onReleased: pane.scene.releaseRow(index)
            onSwipedLeft: pane.scene.swipes.reveal(index, adds ? "" : "Delete")
            onSwipedRight: pane.scene.swipes.reveal(index, "")

            TextButton {
                height: 28
                visible: pane.scene.swipes.revealed[row.index] === text
                text: "Delete"
                kind: TextButton.Danger
                onClicked: pane.scene.deleteRow(row.index)
            }
        }
    }
    Label {
        anchors.centerIn: roster
        visible: roster.count === 1
        text: "This team has no players yet."
        color: Theme.mutedInk
    }
    Rectangle {
        anchors.right: roster.left
        width: 1
        height: parent.height
        color: Theme.rule
    }
}
