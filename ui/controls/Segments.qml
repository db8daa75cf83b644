pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// One choice of a few, for a dark toolbar. It leaves changing `currentIndex` to its owner.
RoundedBox {
    id: selector

    property var labels: []
    property int currentIndex: 0
    property real segmentWidth: 60
    property int typeSize: Theme.smallType

    signal chosen(int index) // also for the segment that is chosen already

    implicitWidth: labels.length * segmentWidth
    implicitHeight: 22
    color: Theme.chromeRaised

    Repeater {
        model: selector.labels

        Pressable {
            id: segment

            required property int index
            required property string modelData
            readonly property bool current: index === selector.currentIndex

            x: index * width
            width: selector.segmentWidth
            height: selector.height
            text: modelData
            Accessible.role: Accessible.RadioButton
            Accessible.checked: current
            onClicked: selector.chosen(index)

            RoundedBox {
                anchors.fill: parent
                visible: segment.current || segment.down
                color: segment.current ? Theme.accent : Theme.outline
            }
            Label {
                anchors.centerIn: parent
                text: segment.text
                color: segment.current ? Theme.ink : Theme.lightInk
                font { pixelSize: selector.typeSize; weight: Font.Medium }
            }
        }
    }
}
