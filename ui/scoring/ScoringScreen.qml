import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// From the bottom up. What is drawn without a control of its own leaves its touches to the mode machine.
Item {
    id: screen

    required property ScoringScene scene
    readonly property var field: scene.field.view

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => screen.scene.field.touchBegan(mouse.x, mouse.y)
        onPositionChanged: mouse => screen.scene.field.touchMoved(mouse.x, mouse.y)
        onReleased: mouse => screen.scene.field.touchEnded(mouse.x, mouse.y)
        onCanceled: screen.scene.field.touchCancelled()
    }
    BallField {
        view: screen.field
        shortFieldEnd: positions.shortField ? positions.shortField.x + positions.shortField.width : 0
    }
    Item {
        anchors.fill: parent
        enabled: screen.field.controlsAct

        HistoryPanel { part: screen.scene.history }
        ScoreStrip { part: screen.scene.scoreBoard }
        FieldControls { part: screen.scene.field; view: screen.field }
    }
    MessageBox {
        part: screen.scene.prompt
    }

    // In front of the message box, which asks for them.
    PositionLabels {
        id: positions

        labels: screen.field.positions
    }
    PopupList {
        part: screen.scene.prompt
    }
    ScoringMenuBar {
        menu: screen.scene.menu
        enabled: screen.field.controlsAct
    }
    RosterPanel {
        part: screen.scene.roster
    }
    OverlayStack {
        overlays: screen.scene.overlays
    }
}
