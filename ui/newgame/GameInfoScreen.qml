pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Backdrop {
    id: screen

    required property GameInfoScene scene
    readonly property bool wheelOpen: scene.openWheel !== GameInfoScene.NoWheel

    // The captions and the two buttons keep to the left of the wheels.
    component Caption: Label {
        x: 8
        width: 72
        height: 32
        horizontalAlignment: Text.AlignRight
        opacity: screen.wheelOpen ? 0.35 : 1
        font.weight: Font.Medium
    }
    component Value: Label {
        x: 97
        width: 293
        height: 32
        font.pixelSize: Theme.titleType
    }

    function toggleWheel(wheel: int) {
        forceActiveFocus();
        scene.toggleWheel(wheel);
    }

    onTapped: scene.storeWheel()

    TitleBar { title: "Game Details" }
    Item {
        visible: !note.editing

        Caption { id: locationCaption; y: 56; text: "Location:" }
        InputField {
            id: location

            x: 90
            anchors.verticalCenter: locationCaption.verticalCenter
            width: 300
            visible: !screen.wheelOpen
            label: locationCaption.text
            appleTypeSize: 18
            text: screen.scene.location
        }
        TextButton {
            x: 8; y: 100; width: 72
            text: "Date:"
            kind: dateWheel.visible ? TextButton.Primary : TextButton.Plain
            onClicked: screen.toggleWheel(GameInfoScene.DateWheel)
        }
        Value { y: 100; text: screen.scene.dateText }
        TextButton {
            x: 8; y: 144; width: 72
            text: "Time:"
            kind: timeWheel.visible ? TextButton.Primary : TextButton.Plain
            onClicked: screen.toggleWheel(GameInfoScene.TimeWheel)
        }
        Value { y: 144; text: screen.scene.timeText }
    }
    Item {
        y: note.editing ? 58 : 188 // clear of the keyboard

        Caption { id: noteCaption; text: "Note:" }
        InputBox {
            id: note

            x: 90
            visible: !screen.wheelOpen
            label: noteCaption.text
            text: screen.scene.note
        }
    }
    DetailsWheel {
        id: dateWheel

        visible: screen.scene.openWheel === GameInfoScene.DateWheel
        names: ["Month", "Day", "Year"]
        columns: screen.scene.dateColumns
        rows: screen.scene.dateRows
        onTurned: (column, row) => screen.scene.turnWheel(column, row)
    }
    DetailsWheel {
        id: timeWheel

        visible: screen.scene.openWheel === GameInfoScene.TimeWheel
        names: ["Hour", "Minute", "AM or PM"]
        columns: screen.scene.timeColumns
        rows: screen.scene.timeRows
        onTurned: (column, row) => screen.scene.turnWheel(column, row)
    }
    SideBar {
        SideButton { text: "Start"; kind: TextButton.Primary; onClicked: screen.scene.start(location.text, note.text) }
        SideButton { text: "Menu"; onClicked: screen.scene.openMenu() }
    }
}
