pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// Turns for as long as it is visible.
RoundedBox {
    id: spinner

    implicitWidth: 36
    implicitHeight: 36
    radius: width / 2
    color: Theme.chrome
    Accessible.role: Accessible.Indicator
    Accessible.name: "Busy"

    Item {
        anchors.fill: parent

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: spinner.visible
        }

        Repeater {
            model: 8

            RoundedBox {
                required property int index

                x: spinner.width * (0.5 + 0.3 * Math.cos(index * Math.PI / 4)) - radius
                y: spinner.height * (0.5 + 0.3 * Math.sin(index * Math.PI / 4)) - radius
                width: spinner.width / 7
                height: width
                radius: width / 2
                color: Theme.accent
                opacity: (index + 1) / 8
            }
        }
    }
}
