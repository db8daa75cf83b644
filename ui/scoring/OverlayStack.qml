pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// Each overlay is built when it opens, so it starts afresh.
Item {
    id: stack

    required property Overlays overlays

    // In Qt 6.4 a Loader cannot build a bound component.
    component Layer: Repeater {
        property bool open

        model: open ? 1 : 0
    }

    anchors.fill: parent

    Layer {
        open: stack.overlays.scoreSheet.open
        ScoreSheetPane { viewer: stack.overlays.scoreSheet }
    }
    Layer {
        open: stack.overlays.stats.open
        StatsPane { viewer: stack.overlays.stats }
    }
    Layer {
        open: stack.overlays.sprayChart.open
        SprayPane { chart: stack.overlays.sprayChart }
    }
    Layer {
        open: stack.overlays.endGame.open
        EndGamePane { dialog: stack.overlays.endGame }
    }
    Layer {
        open: stack.overlays.namePanel.open
        NamePane { panel: stack.overlays.namePanel }
    }
}
