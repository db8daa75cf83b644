pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// A column of two strikes and one of three balls, each with the number of the pitch that filled it.
Item {
    id: pad

    required property var boxes
    property real size: 25
    property real step: size
    property int typeSize: 16
    property bool lettered: false // an empty box says what it is for

    Repeater {
        model: 5

        Rectangle {
            id: box

            required property int index
            readonly property bool strike: index < 2
            readonly property bool isSet: pad.boxes[index].filled
            readonly property int pitchNumber: pad.boxes[index].pitchNumber

            x: strike ? 0 : pad.step
            y: (strike ? index : index - 2) * pad.step
            width: pad.size
            height: pad.size
            color: isSet ? Theme.filledBox : Theme.surfaceRaised
            border { width: pad.lettered ? 1 : 0; color: Theme.pencil } // small boxes stand apart

            Label {
                anchors.centerIn: parent
                text: box.isSet ? box.pitchNumber || "" : !pad.lettered ? "" : box.strike ? "S" : "B"
                color: box.isSet ? Theme.pencil : Theme.outline
                font { pixelSize: pad.typeSize; bold: box.isSet }
            }
        }
    }
}
