import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// One player's name, over the wheel with his number, hands and position.
Column {
    id: pane

    required property EditTeamScene scene
    property alias name: nameField.text

    function load() {
        nameField.text = scene.playerName();
        wheel.rows = scene.wheelRows();
        wheel.reset();
    }

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.margin
    width: wheel.width
    spacing: 4

    InputField {
        id: nameField

        width: parent.width
        label: placeholderText
        placeholderText: "Player's Name"
    }
    Item { width: 1; height: 2 }
    RoundedBox {
        width: parent.width
        height: 24
        color: Theme.chrome

        Label {
            anchors { fill: parent; leftMargin: 10 }
            text: "  #        Bats    Throws     Position"
            color: Theme.lightInk
        }
    }
    PlayerWheel {
        id: wheel

        height: 186
        onTurned: (column, row) => {
            pane.forceActiveFocus(); // the keyboard would cover the wheel
            pane.scene.turnWheel(column, row);
        }
    }
}
