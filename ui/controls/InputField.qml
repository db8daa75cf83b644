import QtQuick
import QtQuick.Templates as T
import Tallyvane.Ui

// One line of text. It is being edited while it has activeFocus; submitting it closes the keyboard.
T.TextField {
    id: field

    enum Kind { Plain, Digits, Secure }

    property string label // the accessible name: the label that stands beside it
    property int kind: InputField.Plain
    property int appleTypeSize: 16
    readonly property bool elided: !activeFocus && contentWidth > width - leftPadding - rightPadding

    implicitWidth: 200
    implicitHeight: Theme.fieldHeight
    leftPadding: 7
    rightPadding: 7
    verticalAlignment: TextInput.AlignVCenter
    color: elided ? "transparent" : Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.ink
    font { family: Theme.fontFamily; pixelSize: Theme.android ? 14 : appleTypeSize }
    echoMode: kind === InputField.Secure ? TextInput.Password : TextInput.Normal
    inputMethodHints: kind === InputField.Digits ? Qt.ImhDigitsOnly : Qt.ImhNoPredictiveText // qmllint disable
    validator: kind === InputField.Digits ? digits : null
    background: FieldGround { editing: field.activeFocus }
    Accessible.role: Accessible.EditableText
    Accessible.name: label
    onAccepted: focus = false
    onVisibleChanged: focus = focus && visible

    // A number is typed anew, not added to. The tap itself places the cursor, so this has to come after it.
    onReleased: if (kind === InputField.Digits) Qt.callLater(selectAll) // qmllint disable

    RegularExpressionValidator {
        id: digits

        regularExpression: /[0-9]*/
    }
    Label {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.elided || field.length === 0 && !field.activeFocus
        text: field.elided ? field.displayText : field.placeholderText
        color: field.elided ? Theme.ink : Theme.outline
        font.pixelSize: field.font.pixelSize
    }
}
