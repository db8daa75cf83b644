import QtQuick
import QtQuick.Templates as T
import Tallyvane.Ui

// Several lines of text.
FieldGround {
    id: box

    property string label // the accessible name: the label that stands beside it
    property alias text: area.text
    property int appleTypeSize: 18

    implicitWidth: 300
    implicitHeight: 80
    editing: area.activeFocus
    onEditingChanged: if (!editing) view.contentY = 0

    Flickable {
        id: view

        anchors { fill: parent; margins: 2 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: 5
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: Theme.ink
            selectionColor: Theme.accent
            selectedTextColor: Theme.ink
            font { family: Theme.fontFamily; pixelSize: Theme.android ? 14 : box.appleTypeSize }
            Accessible.role: Accessible.EditableText
            Accessible.name: box.label
        }
    }
}
