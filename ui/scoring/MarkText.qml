import QtQuick
import Tallyvane.Ui

// A short text that is placed by the middle of its top edge.
Label {
    property var place: [0, 0]

    x: place[0] - width / 2
    y: place[1]
    visible: text !== ""
    color: Theme.pencil
    font.bold: true
}
