import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// The buttons around the field.
Item {
    id: controls

    required property FieldPart part
    required property var view

    x: Theme.fieldLeft

    PictureButton {
        x: 260; y: 50
        text: "Foul"
        picture: "images/foul.png"
        pressedPicture: "images/foulOver.png"
        onClicked: controls.part.foul()
    }
    PictureButton {
        x: 250; y: 240
        text: "Out"
        picture: "images/buttonOut.png"
        pressedPicture: "images/buttonOutOver.png"
        onClicked: controls.part.out()

        Label {
            anchors { centerIn: parent; verticalCenterOffset: 4.5 }
            text: controls.view.marks.outNumber ?? ""
            font { pixelSize: 16; bold: true }
        }
    }
    PictureButton {
        x: 75; y: 250
        text: "Undo"
        picture: "images/undoButton.png"
        pressedPicture: "images/undoButtonOver.png"
        onPressed: controls.part.holdBegins()
        onClicked: controls.part.undo()
    }

    // Its ends lie under Prev and Next, so it is painted narrower than it takes touches.
    Pressable {
        id: batterButton

        x: 65; y: 294; width: 180; height: 26
        text: controls.view.batter
        onClicked: controls.part.batterButton()

        RoundedBox {
            anchors { fill: parent; leftMargin: 7; rightMargin: 7; topMargin: 1; bottomMargin: 1 }
            color: batterButton.down ? Theme.surfacePressed : Theme.surface
        }
        Label {
            anchors { fill: parent; leftMargin: 11; rightMargin: 11 }
            horizontalAlignment: Text.AlignHCenter
            text: batterButton.text
            font.weight: Font.Medium
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }
    PictureButton {
        x: 20; y: 294
        text: "Prev"
        picture: "images/prev.png"
        pressedPicture: "images/prevOver.png"
        onPressed: controls.part.holdBegins()
        onClicked: controls.part.prev()
    }
    PictureButton {
        x: 240; y: 294
        text: "Next"
        picture: "images/next.png"
        pressedPicture: "images/nextOver.png"
        onPressed: controls.part.holdBegins()
        onClicked: controls.part.next()
    }
    Pressable {
        x: 24; y: 234; width: 35; height: 35
        clip: true
        text: "Tweets"
        Accessible.role: Accessible.CheckBox
        Accessible.checked: controls.view.tweetsOn
        onPressed: controls.part.tweetSwitch()

        Picture {
            x: controls.view.tweetsOn ? 0 : -parent.width
            name: "images/twitteronoff.png"
        }
    }
}
