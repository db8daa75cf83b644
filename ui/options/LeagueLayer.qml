pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: league

    required property LeagueTab tab

    Column {
        id: column

        anchors.centerIn: parent
        width: 340

        Repeater {
            model: league.tab.steppers

            Item {
                id: row

                required property int index
                required property var modelData

                width: column.width
                height: 38

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: stepper.label + stepper.value
                    font.pixelSize: 16
                }
                Stepper {
                    id: stepper

                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    label: row.modelData.label
                    from: row.modelData.least
                    to: row.modelData.most
                    value: league.tab.numbers[row.index]
                    onStepped: value => league.tab.setNumber(row.index, value)
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.rule
                }
            }
        }
        CheckSwitch {
            height: 38
            text: "Use Little League Pitching Rules ?"
            typeSize: 16
            checked: league.tab.littleLeaguePitching
            onToggled: on => league.tab.littleLeaguePitching = on
        }
    }
}
