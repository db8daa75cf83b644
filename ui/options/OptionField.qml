import QtQuick
import Tallyvane.Ui

// A text field with its label on the left. The label stands on the line of the text, whose size the
// platform flag decides.
Item {
    id: option

    property string label
    property real labelWidth: 170
    property string text
    property alias kind: field.kind
    readonly property bool editing: field.activeFocus

    signal edited(string text)
    signal submitted

    width: parent.width
    height: 28

    Label {
        anchors.baseline: field.baseline
        width: option.labelWidth
        text: option.label
    }
    InputField {
        id: field

        anchors { fill: parent; leftMargin: option.labelWidth }
        label: option.label
        appleTypeSize: 15
        text: option.text
        onTextEdited: option.edited(text)
        onAccepted: option.submitted()
    }
}
