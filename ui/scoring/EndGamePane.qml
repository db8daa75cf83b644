pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: pane

    required property EndGameOverlay dialog
    readonly property bool editing: hours.activeFocus || minutes.activeFocus || attendance.activeFocus
                                    || fileName.activeFocus
    property bool fingerDown: false
    property bool raised: false // the fields have moved up, clear of the keyboard
    property int lastDecision: 0

    component Caption: Label {
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.lightInk
    }
    component Field: InputField {
        anchors.verticalCenter: parent.verticalCenter
        height: Theme.fieldHeight - 2
    }
    component NumberField: Field {
        width: 40
        leftPadding: 2
        rightPadding: 2
        horizontalAlignment: TextInput.AlignHCenter
        kind: InputField.Digits
    }
    component FieldRow: Row {
        id: row

        property string caption
        property real middle

        x: 30
        y: middle - height / 2
        height: 30
        spacing: 6

        Caption {
            width: 120
            text: row.caption
        }
    }

    anchors.fill: parent

    // Nothing moves under a finger.
    onEditingChanged: if (!fingerDown) raised = editing
    onFingerDownChanged: if (!fingerDown) raised = editing
    onRaisedChanged: dialog.closePitcherList()

    Backdrop {
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.chromeRaised }
            GradientStop { position: 1; color: Theme.chrome }
        }
        onTapped: pane.dialog.closePitcherList()
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1
        text: "Save Game Details"
        color: Theme.lightInk
        font { pixelSize: 20; bold: true }
    }

    Repeater {
        model: ["Winning Pitcher:", "Credit Save To:", "Losing Pitcher:"]

        TextButton {
            id: decision

            required property int index
            required property string modelData

            x: 30
            y: 35 + 35 * index
            width: 120
            height: 30
            visible: !pane.raised
            text: modelData
            kind: pitchers.visible && pane.lastDecision === index ? TextButton.Primary : TextButton.Light
            onClicked: {
                pane.lastDecision = index;
                pane.dialog.togglePitcherList(index);
            }

            Caption {
                x: 200 - decision.x
                width: Theme.contentWidth - 200 - Theme.margin
                visible: !pitchers.visible
                text: pane.dialog.pitchersOfRecord[decision.index]
            }
        }
    }

    FieldRow {
        caption: "Duration:"
        middle: pane.raised ? 44 : 161

        NumberField {
            id: hours

            label: "hr"
            Accessible.description: "Duration:"
            text: pane.dialog.hours
            onTextEdited: pane.dialog.hours = text
        }
        Caption { text: "hr"; width: 19 }
        NumberField {
            id: minutes

            label: "min"
            text: pane.dialog.minutes
            onTextEdited: pane.dialog.minutes = text
        }
        Caption { text: "min"; width: 57 }
        TextButton {
            width: 60
            height: 30
            text: "Calculate"
            kind: TextButton.Light
            onClicked: pane.dialog.calculate()
        }
    }
    FieldRow {
        caption: "Attendance:"
        middle: pane.raised ? 82 : 195

        NumberField {
            id: attendance

            width: 65
            label: "Attendance:"
            text: pane.dialog.attendance
            onTextEdited: pane.dialog.attendance = text
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.contentHeight - 103
        spacing: 2 * Theme.margin

        TextButton {
            width: 140
            height: 25
            text: "Save Home Team As..."
            typeSize: 12
            kind: TextButton.Light
            onClicked: pane.dialog.saveHomeTeamAs()
        }
        TextButton {
            width: 140
            height: 25
            text: "Save Visitor Team As..."
            typeSize: 12
            kind: TextButton.Light
            onClicked: pane.dialog.saveVisitorTeamAs()
        }
    }
    FieldRow {
        caption: "Game File Name:"
        middle: pane.raised ? 120 : Theme.contentHeight - 55

        Field {
            id: fileName

            width: 240
            label: "Game File Name:"
            text: pane.dialog.fileName
            onTextEdited: pane.dialog.fileName = text
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        spacing: 2 * Theme.margin

        TextButton {
            width: 72
            height: 30
            text: "Save"
            kind: TextButton.Primary
            onClicked: pane.dialog.save()
        }
        TextButton {
            width: 72
            height: 30
            text: "Don't Save"
            kind: TextButton.Light
            onClicked: pane.dialog.dontSave()
        }
    }

    ChoiceList {
        id: pitchers

        x: 160
        y: 30
        width: 220
        height: 112
        rows: pane.dialog.pitcherRows
        onChosen: row => pane.dialog.choosePitcher(row)
    }
    TouchWatcher {
        onBegan: pane.fingerDown = true
        onEnded: pane.fingerDown = false
    }
}
