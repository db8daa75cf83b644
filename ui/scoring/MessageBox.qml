import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// The band with the prompt. Only its button takes touches: what it asks for may lie under it.
Rectangle {
    id: box

    required property PromptPart part
    readonly property var view: part.view

    x: Theme.fieldLeft
    y: 100
    width: Theme.contentWidth - x
    height: 50
    visible: view.promptText !== ""
    color: Theme.promptBand

    // A little low, so that it runs between the labels of the outfield and those of the infield.
    Label {
        anchors { fill: parent; leftMargin: 6; rightMargin: 6; topMargin: 4 }
        horizontalAlignment: Text.AlignHCenter
        text: box.view.promptText
        color: Theme.promptInk
        font { pixelSize: 24; bold: true }
        fontSizeMode: Text.HorizontalFit
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: sequence.width + 8
        height: sequence.height
        visible: sequence.text !== ""
        radius: Theme.radius
        color: Theme.chrome

        Label {
            id: sequence

            x: 4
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
