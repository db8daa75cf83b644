import QtQuick
import Tallyvane.Ui

Rectangle {
    id: bar

    property string title
    property string subtitle
    property int typeSize: Theme.titleType

    width: parent.width
    height: Theme.titleBarHeight
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.chrome, 1.4) }
        GradientStop { position: 1; color: Theme.chrome }
    }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -1 }
        width: bar.width - 2 * Theme.margin

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: bar.title
            color: Theme.lightInk
            style: Text.Raised
            styleColor: "black"
            font { pixelSize: bar.typeSize; bold: true }
            elide: Text.ElideMiddle
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallType
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Label {
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            text: bar.subtitle
            color: Theme.mutedLightInk
            font.pixelSize: Theme.smallType
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.accent
    }
}
