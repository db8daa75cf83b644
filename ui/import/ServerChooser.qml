pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

Item {
    id: chooser

    property var servers: []

    signal chosen(int row)
    signal dismissed

    Backdrop {
        color: Theme.scrim
        onTapped: chooser.dismissed()
    }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: Theme.titleBarHeight / 2 }
        width: 340
        height: 232

        Rectangle {
            anchors { fill: parent; margins: -2 }
            color: Theme.surface
        }
        Backdrop {}
        TitleBar {
            id: bar

            height: 34
            title: "Servers"
            typeSize: 16

            PictureButton {
                anchors { right: parent.right; rightMargin: 7; verticalCenter: parent.verticalCenter; verticalCenterOffset: -1 }
                reach: 7
                text: "Close"
                picture: "images/sm_exit.png"
                pressedPicture: "images/sm_exit_over.png"
                onClicked: chooser.dismissed()
            }
        }
        RowList {
            anchors { fill: parent; topMargin: bar.height }
            model: chooser.servers
            emptyText: "There are no FTP servers yet. Add one on the Server tab of the Options screen."

            delegate: SwipeRow {
                required property int index
                required property string modelData

                text: modelData
                onReleased: chooser.chosen(index)
            }
        }
    }
}
