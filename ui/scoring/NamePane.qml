import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

Item {
    id: pane

    required property NameOverlay panel

    anchors.fill: parent
    Component.onCompleted: {
        number.text = panel.initialNumber();
        name.text = panel.initialName();
        name.forceActiveFocus();
    }

    Backdrop {
        color: Theme.scrim
    }

    // High enough to stay clear of a keyboard.
    RoundedBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 45
        width: column.width + 28
        height: column.height + 24
        radius: 2 * Theme.radius
        color: Theme.surfaceRaised

        Column {
            id: column

            anchors.centerIn: parent
            spacing: 8

            Label {
                text: pane.panel.title
                font.bold: true
            }
            Row {
                spacing: Theme.margin

                InputField {
                    id: number

                    width: 35
                    visible: pane.panel.hasNumber
                    leftPadding: 2
                    rightPadding: 2
                    horizontalAlignment: TextInput.AlignHCenter
                    label: "Number"
                    kind: InputField.Digits
                }
                InputField {
                    id: name

                    width: 150
                    label: "Name"
                }
                PictureButton {
                    anchors.verticalCenter: parent.verticalCenter
                    reach: 4
                    text: "Confirm"
                    picture: "images/confirm.png"
                    onClicked: pane.panel.confirm(name.text, number.text)
                }
                PictureButton {
                    anchors.verticalCenter: parent.verticalCenter
                    reach: 4
                    text: "Cancel"
                    picture: "images/cancel.png"
                    onClicked: pane.panel.cancel()
                }
            }
        }
    }
}
