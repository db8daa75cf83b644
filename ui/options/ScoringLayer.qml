import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: scoring

    required property ScoringTab tab

    Column {
        anchors { fill: parent; margins: 3 * Theme.margin; topMargin: 2 * Theme.margin }
        spacing: 24

        // The switches make way, so that a keyboard leaves the field in sight.
        Column {
            visible: !recipient.editing
            spacing: 14

            CheckSwitch {
                text: "Auto Save Games During Scoring ?"
                typeSize: 16
                checked: scoring.tab.autoSave
                onToggled: on => scoring.tab.autoSave = on
            }
            CheckSwitch {
                text: "Create Restoration Points After Each Half ?"
                typeSize: 16
                checked: scoring.tab.autoRestorationPoints
                onToggled: on => scoring.tab.autoRestorationPoints = on
            }
            CheckSwitch {
                text: "Prompt for 'Hit To' Location ?"
                typeSize: 16
                checked: scoring.tab.promptForHitTo
                onToggled: on => scoring.tab.promptForHitTo = on
            }
        }
        OptionField {
            id: recipient

            label: "Default Email Recipient:"
            text: scoring.tab.recipient
            onEdited: text => scoring.tab.recipient = text
        }
    }
}
