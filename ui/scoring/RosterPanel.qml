pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// The dimmed screen around the roster takes no touches, so that a tap there reaches the mode machine,
// which refuses the buttons around the field and takes any other tap as a cancel.
Rectangle {
    id: panel

    required property RosterPart part
    readonly property var view: part.view
    readonly property bool addingPlayer: view.newPlayer !== null
    property int swipedRow: -1 // the one that shows "Delete"

    function addPlayer(name: string, pickerRows: var) {
        part.savePlayer(name, pickerRows);
        list.positionViewAtEnd();
    }

    anchors.fill: parent
    visible: view.rosterTitle !== ""
    color: Theme.scrim
    onViewChanged: swipedRow = -1

    TitleBar {
        title: panel.view.rosterTitle
        subtitle: "Long Press or Right Swipe"
        typeSize: 16
    }
    ListFrame {
        x: 110; y: 52; width: 260; height: 260

        RowList {
            id: list

            anchors.fill: parent
            model: panel.view.rows.length

            delegate: SwipeRow {
                id: row

                required property int index
                readonly property bool isPlayer: index > 0

                text: panel.view.rows[index] ?? ""
                mark: isPlayer ? "transparent" : Theme.pressedVeil
                onReleased: panel.part.choose(index)
                onSwipedRight: if (isPlayer) panel.part.choose(index)
                onSwipedLeft: if (isPlayer) panel.swipedRow = index

                TextButton {
                    height: 28
                    visible: panel.swipedRow === row.index
                    text: "Delete"
                    kind: TextButton.Danger
                    onClicked: panel.part.remove(row.index)
                }
            }
        }
    }
    Backdrop {
        visible: panel.view.hint
        opacity: 0.65
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.chromeRaised }
            GradientStop { position: 1; color: Theme.chrome }
        }
    }
    PictureButton {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        visible: panel.view.hint
        text: "Hint"
        picture: visible ? "images/hint1.png" : "" // large, and seldom seen
        onClicked: panel.part.closeHint()
    }
    RosterToolbar {
        part: panel.part
        view: panel.view
    }
    Repeater {
        model: panel.addingPlayer ? 1 : 0

        AddPlayerPanel {
            part: panel.part
            onSaved: (name, pickerRows) => panel.addPlayer(name, pickerRows)
        }
    }
}
