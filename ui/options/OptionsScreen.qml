import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Backdrop {
    id: screen

    required property OptionsScene scene

    TitleBar {
        id: bar

        title: "Options"

        TextButton {
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter; verticalCenterOffset: -1 }
            text: "Ok"
            kind: TextButton.Primary
            onClicked: screen.scene.accept()
        }
    }
    Item {
        anchors { top: bar.bottom; bottom: tabs.top }
        width: parent.width

        LeagueLayer {
            anchors.fill: parent
            visible: screen.scene.tab === OptionsScene.League
            tab: screen.scene.league
        }
        ScoringLayer {
            anchors.fill: parent
            visible: screen.scene.tab === OptionsScene.Scoring
            tab: screen.scene.scoring
        }
        ServerLayer {
            anchors.fill: parent
            visible: screen.scene.tab === OptionsScene.Server
            tab: screen.scene.server
        }
        TwitterLayer {
            anchors.fill: parent
            visible: screen.scene.tab === OptionsScene.Twitter
            tab: screen.scene.twitter
        }
    }
    Tabs {
        id: tabs

        anchors.bottom: parent.bottom
        labels: ["League", "Scoring", "Server", "Twitter"]
        currentIndex: screen.scene.tab
        picture: "assets/tabIcon-ball.png"
        currentPicture: "assets/tabIcon-ball-down.png"
        onChosen: index => screen.scene.chooseTab(index)
    }
}
