import QtQuick

// Inside something that scrolls up and down. A touch ends as one of the three signals, unless it scrolls.
MouseArea {
    readonly property real swipeLength: 24
    property real startX
    property real startY

    signal tapped(real x, real y)
    signal swipedLeft
    signal swipedRight

    function isSideways(x: real, y: real, length: real): bool {
        return Math.abs(x - startX) >= Math.max(length, Math.abs(y - startY));
    }

    anchors.fill: parent
    onPressed: mouse => {
        startX = mouse.x;
        startY = mouse.y;
        preventStealing = false;
    }
    onPositionChanged: mouse => {
        if (isSideways(mouse.x, mouse.y, swipeLength / 2))
            preventStealing = true;
    }
    onReleased: mouse => {
        if (!isSideways(mouse.x, mouse.y, swipeLength)) {
            if (containsMouse)
                tapped(mouse.x, mouse.y);
        } else if (mouse.x < startX) {
            swipedLeft();
        } else {
            swipedRight();
        }
    }
}
