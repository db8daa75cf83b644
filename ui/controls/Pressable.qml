import QtQuick

// What every button is made of. Unlike Qt's buttons it counts two quick taps as two: they may be two fouls.
Item {
    id: control

    property string text // also the accessible name
    property real reach: 0 // how far beyond its edges it still takes a touch
    readonly property bool down: area.pressed && area.containsMouse

    signal pressed
    signal clicked

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        pressed();
        clicked();
    }

    MouseArea {
        id: area

        anchors { fill: parent; margins: -control.reach }
        onPressed: control.pressed()
        onClicked: control.clicked()
    }
}
