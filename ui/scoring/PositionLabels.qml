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

        // Where two labels overlap, a touch names the earlier one, so it lies on top.
        NameTag {
            required property int index

            z: -index
            label: positions.labels[index]
            color: Theme.fielderGround
            textColor: Theme.pencil
        }
    }
}
