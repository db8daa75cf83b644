import QtQuick
import Tallyvane.Ui

// A straight line.
Rectangle {
    property var ends: [0, 0, 0, 0] // x and y of its start, then of its end
    property real thickness: 1

    x: ends[0]
    y: ends[1] - thickness / 2
    width: Math.hypot(ends[2] - ends[0], ends[3] - ends[1])
    height: thickness
    rotation: Math.atan2(ends[3] - ends[1], ends[2] - ends[0]) * 180 / Math.PI
    transformOrigin: Item.Left
    antialiasing: true
    color: Theme.pencil
}
