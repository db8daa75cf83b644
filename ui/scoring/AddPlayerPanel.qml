import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// It is made anew each time it opens, and so starts from the player who is then proposed.
Backdrop {
    id: panel

    required property RosterPart part

    signal saved(string name, var pickerRows)

    color: Theme.chrome
    Component.onCompleted: {
        const proposed = part.view.newPlayer;
        name.text = proposed.name;
        wheel.rows = proposed.pickerRows;
    }

    InputField {
        id: name

        x: 89; y: 16; width: 302
        label: "Player's Name"
    }
    Label {
        x: wheel.x + 12
        y: wheel.y - height - 4
        text: " #         Bats    Throws      Position"
        color: Theme.lightInk
    }
    PlayerWheel {
        id: wheel

        x: 89; y: 80; height: 180
        onTurned: panel.forceActiveFocus() // the keyboard would cover the wheel
    }
    TextButton {
        x: wheel.x; y: 272; width: 148; height: 36
        text: "Cancel"
        kind: TextButton.OnChrome
        onClicked: panel.part.cancelPlayer()
    }
    TextButton {
        x: wheel.x + wheel.width - width; y: 272; width: 148; height: 36
        text: "Save"
        kind: TextButton.Primary
        onClicked: panel.saved(name.text, wheel.currentRows())
    }
}
