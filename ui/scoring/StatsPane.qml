import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: pane

    required property StatsViewer viewer

    anchors.fill: parent

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: Theme.overlayFade
    }

    ViewerToolbar {
        viewer: pane.viewer
    }
    Segments {
        x: 3
        y: 1.5
        labels: ["Velloran", "MaxPreps", "StatFame"]
        currentIndex: pane.viewer.format
        onChosen: index => {
            pane.viewer.chooseFormat(index);
            web.reload(); // the report may stand on another tab
        }
    }
    Segments {
        x: 58
        y: 25.5
        visible: pane.viewer.hasSides
        segmentWidth: 40
        labels: ["Home", "Visitor"]
        currentIndex: pane.viewer.side
        onChosen: index => pane.viewer.chooseSide(index)
    }
    WebPane {
        id: web

        anchors { fill: parent; topMargin: pane.viewer.hasSides ? 50 : 25 }
        url: pane.viewer.page
        html: pane.viewer.exportPage
        onLoaded: pane.viewer.statsWebListener()
    }
    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        visible: pane.viewer.busy
    }
}
