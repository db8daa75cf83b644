pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Backdrop {
    id: screen

    required property NewGameScene scene

    component MarkKey: Rectangle {
        property alias text: caption.text
        property color mark

        width: parent.width
        height: 20
        color: Qt.tint(Theme.surface, mark)

        Label {
            id: caption

            anchors.centerIn: parent
            font.pixelSize: Theme.smallType
        }
    }

    TitleBar {
        id: bar

        title: screen.scene.prompt
    }
    RowList {
        anchors { top: bar.bottom; left: parent.left; right: side.left; bottom: parent.bottom }
        model: screen.scene.rows
        emptyText: "There are no teams on this device.\nTap \"Start\" to play with the default teams."

        delegate: SwipeRow {
            required property int index
            required property string modelData

            text: modelData
            mark: index === screen.scene.homeMark ? Theme.homeMark
                : index === screen.scene.visitorMark ? Theme.visitorMark : "transparent"
            Accessible.description: index === screen.scene.homeMark ? "Home"
                                  : index === screen.scene.visitorMark ? "Visitor" : ""
            onReleased: screen.scene.choose(index)
            onSwipedLeft: screen.scene.drop(index)
        }
    }
    SideBar {
        id: side

        SideButton { text: "Start"; kind: TextButton.Primary; onClicked: screen.scene.start() }
        SideButton { text: "Menu"; onClicked: screen.scene.openMenu() }
    }
    Column {
        anchors { left: side.left; right: side.right; bottom: side.bottom; margins: 6 }
        spacing: 4

        MarkKey { text: "Home"; mark: Theme.homeMark }
        MarkKey { text: "Visitor"; mark: Theme.visitorMark }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Swipe left to unmark"
            color: Theme.mutedLightInk
            font.pixelSize: Theme.smallType
        }
    }
    TouchWatcher {
        onEnded: (x, y) => {
            if (y >= 0 && y <= bar.height / 2)
                screen.scene.flipPrompt();
        }
    }
}
