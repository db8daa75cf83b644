import QtQuick
import Tallyvane.Ui

// A list, as a rule of SwipeRows. Rows that scroll out of sight are destroyed, so they keep no state.
ListView {
    id: list

    property string emptyText

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    currentIndex: -1
    cacheBuffer: 0
    Accessible.role: Accessible.List

    // A tap below the last row closes the keyboard, as one on a Backdrop does.
    MouseArea {
        parent: list
        anchors { fill: parent; topMargin: Math.min(list.contentHeight, list.height) }
        onClicked: forceActiveFocus()
    }
    Label {
        parent: list
        anchors { fill: parent; margins: 2 * Theme.margin }
        visible: list.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: list.emptyText
        color: Theme.mutedInk
    }

    // Shows that there is more, and where.
    Rectangle {
        parent: list
        x: list.width - width - 1
        y: list.visibleArea.yPosition * list.height
        width: 3
        height: list.visibleArea.heightRatio * list.height
        visible: list.contentHeight > list.height
        color: Theme.outline
    }
}
