import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Backdrop {
    id: screen

    required property EditTeamScene scene
    readonly property bool playerMode: scene.playerMode

    component Layer: Fader {
        anchors { fill: parent; topMargin: Theme.titleBarHeight }
        enabled: shown
        delay: 200
        duration: 500
    }
    component BarButton: TextButton {
        y: 5
        reach: 5
    }

    onPlayerModeChanged: {
        forceActiveFocus();
        if (playerMode)
            player.load();
    }

    Layer {
        shown: !screen.playerMode

        TeamPane {
            id: team

            scene: screen.scene
        }
    }
    Layer {
        shown: screen.playerMode

        PlayerPane {
            id: player

            scene: screen.scene
        }
    }
    TitleBar {
        title: screen.playerMode ? "Player" : "Roster"

        BarButton {
            x: Theme.margin
            text: "Cancel"
            kind: TextButton.OnChrome
            onClicked: screen.scene.cancel()
        }
        BarButton {
            x: parent.width - width - Theme.margin
            text: "Save"
            kind: TextButton.Primary
            onClicked: {
                if (screen.playerMode)
                    screen.scene.savePlayer(player.name);
                else
                    screen.scene.saveTeam(team.name, team.manager, team.coach);
            }
        }
    }
}
