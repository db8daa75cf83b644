import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: pane

    required property SignInPage page

    visible: page.open
    onVisibleChanged: if (visible) forceActiveFocus() // away from a text field

    Backdrop {}
    TitleBar {
        id: bar

        title: "Sign in to Twitter"
        height: 34

        TextButton {
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            height: 26
            text: "Cancel"
            kind: TextButton.OnChrome
            onClicked: pane.page.cancel()
        }
    }
    WebPane {
        anchors { fill: parent; topMargin: bar.height }
        url: pane.page.url
        onNavigated: address => pane.page.navigated(address)
    }
}
