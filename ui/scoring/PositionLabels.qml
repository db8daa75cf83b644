pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

Item {
    id: positions

    required property var labels

    Repeater {
        model: positions.labels.length

        NameTag {
            required property int index

            label: positions.labels[index]
            color: Theme.fielderGround
            textColor: Theme.pencil
        }
    }
}
