pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// A tab bar. It leaves changing `currentIndex` to its owner.
Rectangle {
    id: bar

    property var labels: []
    property int currentIndex: 0
    property string picture
    property string currentPicture

    signal chosen(int index)

    implicitWidth: Theme.contentWidth
    implicitHeight: 44
    color: Theme.chrome

    Repeater {
        model: bar.labels

        Pressable {
            id: tab

            required property int index
            required property string modelData
            readonly property bool current: index === bar.currentIndex

            x: index * width
            width: bar.width / bar.labels.length
            height: bar.height
            text: modelData
            Accessible.role: Accessible.PageTab
            Accessible.selected: current
            onPressed: bar.chosen(index)

            Rectangle {
                anchors.fill: parent
                visible: tab.current || tab.down
                color: Theme.chromeRaised

                Rectangle { width: parent.width; height: 3; color: Theme.accent; visible: tab.current }
            }
            Row {
                anchors.centerIn: parent
                spacing: 6

                Picture {
                    width: 20
                    height: 20
                    visible: name !== ""
                    name: tab.current ? bar.currentPicture : bar.picture
                }
                Label {
                    height: 20
                    text: tab.text
                    color: tab.current ? Theme.lightInk : Theme.mutedLightInk
                    font.weight: Font.Medium
                }
            }
        }
    }
}
