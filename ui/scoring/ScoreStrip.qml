import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// Two pages side by side: the play-by-play, and the line score, which grows wider with the game.
Flickable {
    id: strip

    required property ScoreBoardPart part
    readonly property var view: part.view
    readonly property int scorePage: 191
    readonly property real scoreEnd: contentWidth - width
    property real dragStart
    property bool pulledPastEnd

    signal tapped

    function glideTo(position: real) {
        glide.stop();
        glide.to = position;
        if (position !== contentX)
            glide.start();
    }

    // Brings the totals back into sight, unless the scorer is reading the other page.
    function followGame() {
        const destination = glide.running ? glide.to : contentX;
        if (destination > 0 && !moving)
            glideTo(scoreEnd);
    }

    objectName: "scoreStrip"
    y: Theme.contentHeight - height
    width: 190
    height: 90
    contentX: 1
    contentWidth: Math.max(scorePage + width, score.rightEnd + 1)
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    boundsMovement: Flickable.StopAtBounds
    flickableDirection: Flickable.HorizontalFlick
    Accessible.role: Accessible.Pane
    Accessible.name: "Line score"
    Component.onCompleted: glideTo(scoreEnd)
    onHorizontalOvershootChanged: if (dragging) pulledPastEnd = horizontalOvershoot > 0
    onMovementStarted: {
        glide.stop();
        dragStart = contentX;
        pulledPastEnd = false;
    }
    onMovementEnded: {
        if (pulledPastEnd)
            glideTo(scorePage);
        else if (contentX < scorePage)
            glideTo(contentX > dragStart ? scorePage : 0);
    }

    Connections {
        function onPlayChanged() {
            strip.followGame();
        }

        target: strip.part
    }
    NumberAnimation {
        id: glide

        target: strip
        property: "contentX"
        duration: 800
        easing.type: Easing.OutQuart
    }
    Rectangle {
        width: strip.width
        height: strip.height
        color: Theme.surface

        // A long half-inning scrolls, and shows its latest play.
        Flickable {
            anchors.fill: parent
            contentHeight: Math.max(plays.height, height)
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            onContentHeightChanged: contentY = contentHeight - height

            MouseArea {
                anchors.fill: parent
                onClicked: strip.tapped()
            }
            Label {
                id: plays

                width: strip.width
                padding: 3
                wrapMode: Text.Wrap
                text: strip.view.playByPlay.trim()
                font.pixelSize: 9
            }
        }
    }
    Rectangle {
        x: strip.scorePage
        width: strip.contentWidth - x
        height: strip.height
        color: Theme.scoreBoard

        MouseArea {
            anchors.fill: parent
            onPressed: mouse => strip.part.touchBegan(mouse.x + strip.scorePage, mouse.y)
            onPositionChanged: mouse => strip.part.touchMoved(mouse.x + strip.scorePage, mouse.y)
            onReleased: mouse => strip.part.touchEnded(mouse.x + strip.scorePage, mouse.y)
            onCanceled: strip.part.touchCancelled()
            onClicked: strip.tapped()
        }
    }
    LineScore {
        id: score

        view: strip.view
    }
}
