import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Window {
    id: window

    required property Frame frame

    title: "Tallyvane"
    width: 2 * Theme.contentWidth
    height: 2 * Theme.contentHeight
    minimumWidth: Theme.contentWidth / 2
    minimumHeight: Theme.contentHeight / 2
    color: "black"

    Component.onCompleted: {
        Theme.scale = Qt.binding(() => content.scale);
        Theme.android = frame.android;
        Theme.resources = frame.resources;
    }

    Rectangle {
        id: content

        objectName: "content"
        x: Math.round((window.width - width * scale) / 2)
        y: Math.round((window.height - height * scale) / 2)
        width: Theme.contentWidth
        height: Theme.contentHeight
        scale: Math.min(window.width / width, window.height / height)
        transformOrigin: Item.TopLeft
        clip: true
        color: Theme.chrome

        Stage {
            anchors.fill: parent
            scenes: window.frame.scenes
        }
        SignInPane {
            anchors.fill: parent
            page: window.frame.signIn
        }
        AlertBox {
            anchors.fill: parent
            alerts: window.frame.alerts
        }
    }
}
