pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

Item {
    id: positions

    required property var labels
    readonly property NameTag shortField: tags.count > 0 ? tags.itemAt(9) as NameTag : null

    Repeater {
        id: tags

        model: positions.labels.length

        NameTag {
            required property int index

            label: positions.labels[index]
            color: Theme.fielderGround
            textColor: Theme.pencil
        }
    }
}
