import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// The tools for setting the fielders, or those for building the batting order.
Item {
    id: toolbar

    required property RosterPart part
    required property var view

    component Tool: TextButton {
        width: 78
        height: 40
        kind: TextButton.Light
    }

    x: 392
    y: 94
    width: tools.width + 8
    height: tools.height + 8
    visible: view.fielderToolbar || view.offersEndOfLineup || view.offersDH

    // A touch that just misses a tool does not close the roster.
    Backdrop {
        color: Theme.chrome
    }
    Column {
        id: tools

        x: 4
        y: 4
        spacing: 8

        Row {
            visible: toolbar.view.fielderToolbar
            spacing: 4

            Tool { width: 37; text: "<<"; onClicked: toolbar.part.previousPosition() }
            Tool { width: 37; text: ">>"; onClicked: toolbar.part.nextPosition() }
        }
        Tool {
            visible: toolbar.view.fielderToolbar
            text: "Auto Fill"
            onClicked: toolbar.part.autoFill()
        }
        Tool {
            visible: toolbar.view.fielderToolbar
            text: "Done"
            kind: TextButton.Primary
            onClicked: toolbar.part.done()
        }
        Tool {
            visible: toolbar.view.offersEndOfLineup
            text: "End Of Lineup"
            kind: TextButton.Primary
            onClicked: toolbar.part.endOfLineup()
        }
        CheckSwitch {
            width: 78
            height: 40
            visible: toolbar.view.offersDH
            text: "DH ?"
            textColor: Theme.lightInk
            checked: toolbar.view.nextBatterIsDH
            onToggled: toolbar.part.toggleDH()
        }
    }
}
