import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: twitter

    required property TwitterTab tab

    OptionField {
        id: hashTag

        anchors { top: parent.top; topMargin: 2 * Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 6 * Theme.margin
        label: "Append to each tweet:"
        text: twitter.tab.hashTag
        onEdited: text => twitter.tab.hashTag = text
        onSubmitted: twitter.tab.storeHashTag()
    }
    TextButton {
        id: button

        anchors { top: hashTag.bottom; topMargin: 2 * Theme.margin; left: hashTag.left }
        width: 140
        text: twitter.tab.loggedIn ? "Logoff Twitter" : "Login Twitter"
        onClicked: twitter.tab.loggedIn ? twitter.tab.logout() : twitter.tab.login()
    }
    Label {
        id: account

        anchors { left: hashTag.left; leftMargin: hashTag.labelWidth; right: hashTag.right; top: button.top; bottom: button.bottom }
        text: twitter.tab.accountText
        font { pixelSize: 16; weight: Font.Medium }
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallType
    }
    Pressable {
        anchors { top: account.bottom; topMargin: 6; left: account.left; bottom: parent.bottom; bottomMargin: 6 }
        width: Math.min(picture.implicitWidth, 100)
        visible: picture.status === Image.Ready
        opacity: down ? 0.6 : 1
        text: "Profile Picture"
        onClicked: twitter.tab.askToLogout()

        Image {
            id: picture

            anchors.fill: parent
            source: twitter.tab.picture
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignTop
        }
    }
}
