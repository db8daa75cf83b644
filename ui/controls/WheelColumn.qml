pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tallyvane.Ui

// One column of a PickerWheel. A drag turns it, and so does a tap on a row.
T.Tumbler {
    id: column

    property string label
    property int typeSize: 16
    property int alignment: Text.AlignHCenter
    readonly property real rowHeight: height / visibleItemCount

    function turnTo(row: int) {
        positionViewAtIndex(row, T.Tumbler.Center);
        currentIndex = row;
    }

    wrap: false

    delegate: Pressable {
        id: row

        required property int index
        required property var modelData
        readonly property bool current: index === column.currentIndex

        width: column.width
        height: column.rowHeight
        text: modelData
        Accessible.role: Accessible.ListItem
        Accessible.selected: current
        onClicked: column.currentIndex = index

        Label {
            anchors { fill: parent; leftMargin: column.alignment === Text.AlignLeft ? 10 : 2; rightMargin: 2 }
            horizontalAlignment: column.alignment
            text: row.text
            color: row.current ? Theme.ink : Theme.mutedInk
            font { pixelSize: column.typeSize; bold: row.current }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
    }
    contentItem: ListView {
        model: column.model
        delegate: column.delegate
        clip: true
        cacheBuffer: 0
        Accessible.role: Accessible.List
        Accessible.name: column.label
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 150
        preferredHighlightBegin: (height - column.rowHeight) / 2
        preferredHighlightEnd: (height + column.rowHeight) / 2
    }
}
