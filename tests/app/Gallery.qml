pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// The shared controls on one screen. What happened last stands in the title bar.
Backdrop {
    id: gallery

    property string event: "nothing yet"
    property int swiped: -1
    property int presses: 0

    TitleBar {
        title: gallery.event
        subtitle: watcher.last
    }
    RowList {
        id: list

        x: 0; y: 44; width: 190; height: 150
        model: 60
        emptyText: "No rows"

        delegate: SwipeRow {
            id: row

            required property int index

            text: "Row " + index + "\nof sixty"
            onReleased: gallery.event = "opened " + index
            onSwipedLeft: gallery.swiped = index
            onSwipedRight: gallery.swiped = -1

            TextButton {
                visible: gallery.swiped === row.index
                text: "Delete"
                kind: TextButton.Danger
                onClicked: list.model = 0
            }
        }
    }
    PickerWheel {
        id: wheel

        x: 200; y: 50; width: 130; height: 140
        names: ["Number", "Bats"]
        columns: [Array.from({length: 100}, (unused, number) => number), ["RH", "LH", "SH"]]
        rows: [42, 1]
    }
    InputField {
        id: name

        x: 340; y: 50; width: 130
        label: "Name:"
        placeholderText: "Player's Name"
        onAccepted: gallery.event = `${height} high, type ${font.pixelSize}`
    }
    InputField { x: 340; y: 86; width: 60; label: "Crowd:"; kind: InputField.Digits }
    InputField { x: 410; y: 86; width: 60; label: "Password:"; kind: InputField.Secure }
    InputBox { x: 340; y: 122; width: 130; height: 68; label: "Note:" }
    Row {
        x: 6; y: 200; spacing: 8

        TextButton { text: "Read"; onClicked: gallery.event = "rows " + wheel.currentRows() }
        TextButton { text: "Count"; kind: TextButton.Confirm; onClicked: gallery.event = "count " + ++gallery.presses }
        TextButton { text: "Cover"; kind: TextButton.Primary; onClicked: cover.shown = true }
        Stepper { label: "Outs: "; from: 1; to: 3; value: 2; onStepped: to => gallery.event = "outs " + (value = to) }
        CheckSwitch { text: "DH ?"; onToggled: on => gallery.event = "DH " + (checked = on) }
        Spinner {}
    }
    Segments { x: 6; y: 244; labels: ["Home", "Visitor"]; onChosen: index => gallery.event = "side " + (currentIndex = index) }
    Tabs {
        y: 276
        labels: ["League", "Scoring"]
        picture: "assets/tabIcon-ball.png"
        currentPicture: "assets/tabIcon-ball-down.png"
        onChosen: index => gallery.event = "tab " + (currentIndex = index)
    }
    Fader {
        id: cover

        anchors.fill: parent
        delay: 200

        Backdrop { onTapped: cover.shown = false }
        TextButton { x: 200; y: 280; text: "Count"; onClicked: pane.visible = true }
        WebPane {
            id: pane

            objectName: "pane"
            width: 480; height: 270
            visible: false
            html: "<body style='width: 3000px' onscroll='if (scrollX > 300) mark.innerText = `scrolled`'><p id=mark>a wide page"
        }
    }
    TouchWatcher {
        id: watcher

        property string last

        onEnded: (x, y) => last = `touch ended at ${x} ${y}`
    }
}
