import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: bar

    required property ScoringMenu menu
    readonly property int barHeight: 58

    component MenuButton: PictureButton {
        text: "Menu"
        picture: "images/menu.png"
        pressedPicture: "images/menuover.png"
    }
    component Icon: PictureButton {
        y: 4
    }

    anchors.fill: parent

    MenuButton {
        onClicked: bar.menu.toggle()
    }
    Fader {
        width: parent.width
        height: bar.barHeight
        shown: bar.menu.shown
        enabled: shown
        duration: bar.menu.fades ? Theme.overlayFade : 0

        Backdrop {
            color: Qt.darker(Theme.chrome, 1.5)
        }

        // The band has covered the one that opened it.
        MenuButton {
            onClicked: bar.menu.toggle()
        }
        Icon {
            x: 17
            text: "Stats"
            picture: "images/statsIcon.png"
            pressedPicture: "images/statsIconOver.png"
            onClicked: bar.menu.chooseStats()
        }
        Icon {
            x: 94
            text: "Score Sheet"
            picture: "images/scoresheet.png"
            pressedPicture: "images/scoresheetOver.png"
            onClicked: bar.menu.chooseScoreSheet()
        }
        Icon {
            x: 172
            text: "Spray Chart"
            picture: "images/spraychart.png"
            pressedPicture: "images/spraychartOver.png"
            onClicked: bar.menu.chooseSprayChart()
        }
        Icon {
            x: bar.width - 232
            text: "Delete Inning"
            picture: "images/deletelastinning.png"
            pressedPicture: "images/deletelastinningover.png"
            onClicked: bar.menu.chooseDeleteInning()
        }
        Icon {
            x: bar.width - 155
            text: "Save"
            picture: "images/saveIcon.png"
            pressedPicture: "images/saveIconOver.png"
            onClicked: bar.menu.chooseSave()
        }
        Icon {
            x: bar.width - 78
            text: "Exit"
            picture: "images/exitIcon.png"
            pressedPicture: "images/exitIconOver.png"
            onClicked: bar.menu.chooseExit()
        }
    }
    TouchWatcher {
        visible: bar.menu.shown
        onBegan: (x, y) => {
            if (y > bar.barHeight)
                bar.menu.dismiss();
        }
    }
}
