import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// The band with the prompt. Only its button takes touches: what it asks for may lie under it.
Item {
    id: box

    required property PromptPart part
    readonly property var view: part.view

    x: Theme.fieldLeft
    y: 100
    width: Theme.contentWidth - x
    height: 50
    visible: view.promptText !== ""

    // A little higher than the box, so that no edge of a label peeps out.
    Rectangle {
        anchors { fill: parent; topMargin: -5; bottomMargin: -2 }
        color: Theme.promptBand
    }

    // While the labels lie in front, it runs between those of the outfield and those of the infield.
    Label {
        anchors { fill: parent; leftMargin: 6; rightMargin: 6; topMargin: box.view.asksForLabel ? 9 : 0 }
        horizontalAlignment: Text.AlignHCenter
        text: box.view.promptText
        color: Theme.promptInk
        font { pixelSize: box.view.asksForLabel ? 15 : 24; bold: true }
        fontSizeMode: Text.HorizontalFit
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    // Across from "Done": in the middle it would lie under the labels that are being tapped.
    RoundedBox {
        x: 6
        y: 40
        width: sequence.width + 12
        height: 18
        visible: sequence.text !== ""
        color: Theme.chrome

        Label {
            id: sequence

            anchors.centerIn: parent
            text: box.view.outFielderText
            color: Theme.lightInk
            font { pixelSize: 12; bold: true }
        }
    }
    TextButton {
        x: box.width - width; y: 40; width: 70; height: 24
        visible: box.view.offersDone
        text: "Done"
        kind: TextButton.Primary
        onClicked: box.part.done()
    }
    TextButton {
        x: box.width - width; y: 40; width: 70; height: 24
        visible: box.view.offersOut
        text: "Out"
        kind: TextButton.Danger
        onClicked: box.part.out()
    }
}
