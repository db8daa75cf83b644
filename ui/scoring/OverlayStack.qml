pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// Each overlay is built when it opens, so it starts afresh.
Item {
    id: stack

    required property Overlays overlays

    anchors.fill: parent

    Loader {
        anchors.fill: parent
        active: stack.overlays.scoreSheet.open
        sourceComponent: ScoreSheetPane { viewer: stack.overlays.scoreSheet }
    }
    Loader {
        anchors.fill: parent
        active: stack.overlays.stats.open
        sourceComponent: StatsPane { viewer: stack.overlays.stats }
    }
    Loader {
        anchors.fill: parent
        active: stack.overlays.sprayChart.open
        sourceComponent: SprayPane { chart: stack.overlays.sprayChart }
    }
    Loader {
        anchors.fill: parent
        active: stack.overlays.endGame.open
        sourceComponent: EndGamePane { dialog: stack.overlays.endGame }
    }
    Loader {
        anchors.fill: parent
        active: stack.overlays.namePanel.open
        sourceComponent: NamePane { panel: stack.overlays.namePanel }
    }
}
