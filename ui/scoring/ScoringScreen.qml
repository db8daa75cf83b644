import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// From the bottom up. What is drawn without a control of its own leaves its touches to the mode machine.
Item {
    id: screen

    required property ScoringScene scene
    readonly property var field: scene.field.view
    readonly property var prompt: scene.prompt.view

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => screen.scene.field.touchBegan(mouse.x, mouse.y)
        onPositionChanged: mouse => screen.scene.field.touchMoved(mouse.x, mouse.y)
        onReleased: mouse => screen.scene.field.touchEnded(mouse.x, mouse.y)
        onCanceled: screen.scene.field.touchCancelled()
    }
    BallField {
        view: screen.field
        shortFieldEnd: positions.shortField ? positions.shortField.x + positions.shortField.width + 2 : 0
    }
    Item {
        enabled: screen.field.controlsAct

        // Neither has a use of its own for a tap.
        HistoryPanel {
            part: screen.scene.history
            onTapped: at => screen.scene.field.touchEnded(at.x, at.y)
        }
        ScoreStrip {
            part: screen.scene.scoreBoard
            onTapped: if (screen.prompt.listIsOpen) screen.scene.field.touchEnded(x, y)
        }
    }
    FieldControls {
        part: screen.scene.field
        view: screen.field
    }
    Item {
        PositionLabels {
            id: positions

            z: screen.prompt.asksForLabel ? 1 : 0
            labels: screen.field.positions
        }
        MessageBox {
            part: screen.scene.prompt
        }
    }
    PopupList {
        part: screen.scene.prompt
    }
    ScoringMenuBar {
        menu: screen.scene.menu
    }
    RosterPanel {
        part: screen.scene.roster
    }
    OverlayStack {
        overlays: screen.scene.overlays
    }
}
