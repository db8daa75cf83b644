import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: panel

    required property ServerEditor editor

    // The fields above the one that is being edited make way, so that a keyboard leaves it in sight.
    readonly property var fields: [nameField, hostField, useridField, passwdField, subdirField]
    readonly property int firstShown: fields.findIndex(field => field.editing)
    readonly property real labelWidth: 100

    Rectangle { width: 1; height: parent.height; color: Theme.rule }
    Column {
        anchors { fill: parent; margins: Theme.margin; topMargin: 5 }
        spacing: 3

        OptionField {
            id: nameField

            visible: panel.firstShown < 1
            label: "Server Name:"
            labelWidth: panel.labelWidth
            text: panel.editor.name
            onEdited: text => panel.editor.name = text
        }
        OptionField {
            id: hostField

            visible: panel.firstShown < 2
            label: "Host:"
            labelWidth: panel.labelWidth
            text: panel.editor.host
            onEdited: text => panel.editor.host = text
        }
        OptionField {
            id: useridField

            visible: panel.firstShown < 3
            label: "UserId:"
            labelWidth: panel.labelWidth
            text: panel.editor.user
            onEdited: text => panel.editor.user = text
        }
        OptionField {
            id: passwdField

            visible: panel.firstShown < 4
            label: "Password:"
            labelWidth: panel.labelWidth
            kind: InputField.Secure
            text: panel.editor.password
            onEdited: text => panel.editor.password = text
        }
        OptionField {
            id: subdirField

            label: "SubDir:"
            labelWidth: panel.labelWidth
            text: panel.editor.subdir
            onEdited: text => panel.editor.subdir = text
        }
    }
    Label {
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: defaultSwitch.verticalCenter }
        text: defaultSwitch.text
    }
    CheckSwitch {
        id: defaultSwitch

        anchors { left: parent.left; leftMargin: Theme.margin + panel.labelWidth; bottom: parent.bottom; bottomMargin: 1 }
        width: 60
        text: "Default Server:"
        textShown: false
        checked: panel.editor.isDefault
        onToggled: on => panel.editor.isDefault = on
    }
    Connections {
        function onOpened() {
            panel.forceActiveFocus();
        }

        target: panel.editor
    }
}
