import QtQuick
import Tallyvane.Ui

// A row of a list. A touch on it ends as one of its three signals, unless the list takes it to scroll.
// Its children stand at its right end: they are the buttons that a swipe reveals.
Rectangle {
    id: row

    property string text // what follows a line break is set as a lesser second line
    property int typeSize: Theme.bodyType
    property bool bold: false
    property color textColor: Theme.ink
    property color mark: "transparent" // laid over the ground
    default property alias buttons: buttonRow.data
    readonly property int lineBreak: text.indexOf("\n")

    signal released
    signal swipedLeft
    signal swipedRight

    width: ListView.view ? ListView.view.width : parent.width
    implicitHeight: lineBreak < 0 ? 36 : 46
    color: area.pressed ? Theme.surfacePressed : Qt.tint(Theme.surface, mark)
    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.onPressAction: released()

    SwipeArea {
        id: area

        onTapped: row.released()
        onSwipedLeft: row.swipedLeft()
        onSwipedRight: row.swipedRight()
    }
    Column {
        anchors { left: parent.left; leftMargin: Theme.margin; right: buttonRow.left; rightMargin: 4; verticalCenter: parent.verticalCenter }

        Label {
            width: parent.width
            text: row.lineBreak < 0 ? row.text : row.text.slice(0, row.lineBreak)
            color: row.textColor
            elide: Text.ElideMiddle // long names often differ only at their ends
            font { pixelSize: row.typeSize; weight: row.bold || row.lineBreak >= 0 ? Font.Medium : Font.Normal }
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.min(row.typeSize, 10)
        }
        Label {
            width: parent.width
            visible: row.lineBreak >= 0
            text: row.lineBreak < 0 ? "" : row.text.slice(row.lineBreak + 1)
            color: Theme.mutedInk
            font.pixelSize: row.typeSize
        }
    }
    Row {
        id: buttonRow

        spacing: 6
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.rule
    }
}
