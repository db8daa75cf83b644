import QtQuick
import Tallyvane.Ui

// It leaves changing `value` to its owner. Its buttons are named as its label, with " -" and " +".
Row {
    id: stepper

    property string label
    property int value
    property int from: 0
    property int to: 9

    signal stepped(int value)

    function step(by: int) {
        if (value + by >= from && value + by <= to)
            stepped(value + by);
    }

    spacing: 4

    TextButton {
        width: 44
        text: "\u2212"
        typeSize: 20
        opacity: stepper.value > stepper.from ? 1 : 0.35
        Accessible.name: stepper.label.trim() + " -"
        onClicked: stepper.step(-1)
    }
    TextButton {
        width: 44
        text: "+"
        typeSize: 20
        opacity: stepper.value < stepper.to ? 1 : 0.35
        Accessible.name: stepper.label.trim() + " +"
        onClicked: stepper.step(1)
    }
}
