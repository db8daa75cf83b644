pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: pane

    required property SprayOverlay chart

    // A circle of radius 4 under a ring of width 2.
    component Dot: RoundedBox {
        property point centre
        property bool reachedBase

        x: centre.x - radius
        y: centre.y - radius
        width: 10
        height: width
        radius: width / 2
        borderWidth: 2
        borderColor: reachedBase ? "#0000FF" : "#FF0000"
    }
    component LegendLine: Label {
        id: line

        property bool reachedBase

        x: 30
        height: 20
        color: Theme.lightInk
        font.pixelSize: 12

        // Blue would be lost on the dark panel.
        RoundedBox {
            x: -17
            y: 3
            width: 14
            height: width
            radius: width / 2

            Dot {
                centre: Qt.point(7, 7)
                reachedBase: line.reachedBase
            }
        }
    }
    component PanelButton: TextButton {
        id: button

        property string caption

        x: 10
        width: 140
        height: 30
        kind: TextButton.Light
        Accessible.name: caption || text

        Label {
            anchors { bottom: parent.top; bottomMargin: 1; horizontalCenter: parent.horizontalCenter }
            text: button.caption
            color: Theme.lightInk
            font.pixelSize: Theme.smallType
        }
    }

    anchors.fill: parent

    Backdrop {
        color: Theme.chrome
        onTapped: pane.chart.closeList()
    }
    Rectangle {
        width: parent.width / 3
        height: parent.height
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.chromeRaised }
            GradientStop { position: 1; color: Qt.lighter(Theme.chrome, 1.3) }
        }
    }
    Picture {
        id: field

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        name: "images/field.png"
    }
    Label {
        anchors { left: field.left; right: field.right; top: parent.top; bottom: field.top }
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        horizontalAlignment: Text.AlignHCenter
        text: pane.chart.teamName
        color: Theme.lightInk
        font.bold: true
    }
    Label {
        anchors { left: field.left; right: field.right; top: field.bottom; bottom: parent.bottom }
        visible: dots.count === 0 && pane.chart.rows.length === 0
        horizontalAlignment: Text.AlignHCenter
        text: "No balls in play for this pitcher and batter"
        color: Theme.mutedLightInk
        font.pixelSize: Theme.smallType
    }

    PanelButton {
        x: 37.5
        y: 10
        width: 85
        text: "Done"
        kind: TextButton.Primary
        onClicked: pane.chart.close()
    }
    LegendLine {
        y: 90
        text: "- Hits and OnBase"
        reachedBase: true
    }
    LegendLine {
        y: 125
        text: "- Batter Out"
    }
    PanelButton {
        y: 185
        caption: "Pitcher"
        text: pane.chart.pitcher
        onClicked: pane.chart.togglePitcherList()
    }
    PanelButton {
        y: 235
        caption: "Batter"
        text: pane.chart.batter
        onClicked: pane.chart.toggleBatterList()
    }
    PanelButton {
        y: 280
        text: "Switch Batting Team"
        onClicked: pane.chart.switchBattingTeam()
    }

    Repeater {
        id: dots

        model: pane.chart.dots

        Dot {
            required property var modelData

            centre: Qt.point(modelData.x, modelData.y)
            reachedBase: modelData.reachedBase
        }
    }
    ChoiceList {
        x: 160
        y: Theme.contentHeight - 225
        width: 220
        height: 212
        rows: pane.chart.rows
        onChosen: row => pane.chart.choose(row)
    }
}
