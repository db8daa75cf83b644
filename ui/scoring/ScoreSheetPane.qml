import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: pane

    required property ScoreSheetViewer viewer

    anchors.fill: parent

    ViewerToolbar {
        viewer: pane.viewer
    }
    Segments {
        x: 3
        y: 1.5
        labels: ["Home", "Visitor", "Both"]
        currentIndex: pane.viewer.side
        onChosen: index => {
            pane.viewer.chooseSide(index);
            web.reload();
        }
    }
    WebPane {
        id: web

        anchors { fill: parent; topMargin: 25 }
        url: pane.viewer.page
    }
}
