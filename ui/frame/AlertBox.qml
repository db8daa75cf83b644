pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: box

    required property AlertQueue alerts

    visible: alerts.open
    onVisibleChanged: if (visible) forceActiveFocus() // away from a text field

    Backdrop {
        color: Theme.scrim
    }
    RoundedBox {
        anchors.centerIn: parent
        width: 320
        height: column.height + 28
        radius: 2 * Theme.radius
        color: Theme.surface
        Accessible.role: Accessible.AlertMessage
        Accessible.name: box.alerts.title

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 32
            spacing: Theme.margin

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: box.alerts.title
                font { pixelSize: Theme.titleType; bold: true }
            }
            Label {
                width: parent.width
                bottomPadding: 4
                horizontalAlignment: Text.AlignHCenter
                text: box.alerts.message
                wrapMode: Text.Wrap
                maximumLineCount: 11
            }
            Row {
                spacing: Theme.margin

                Repeater {
                    id: buttons

                    model: box.alerts.buttons

                    TextButton {
                        required property int index
                        required property string modelData

                        width: buttons.count > 1 ? (column.width - Theme.margin) / 2 : column.width
                        height: 36
                        text: modelData
                        kind: buttons.count > 1 ? TextButton.Plain : TextButton.Primary
                        onClicked: box.alerts.answer(index)
                    }
                }
            }
        }
    }
}
