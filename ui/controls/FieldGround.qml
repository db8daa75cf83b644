import QtQuick
import Tallyvane.Ui

Rectangle {
    property bool editing: false

    radius: Theme.radius
    color: Theme.surfaceRaised
    border { width: editing ? 2 : 1; color: editing ? Theme.accent : Theme.outline }
}
