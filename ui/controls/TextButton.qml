import QtQuick
import Tallyvane.Ui

Pressable {
    id: button

    enum Kind { Plain, Primary, Danger, Confirm, Light, OnChrome }

    property int kind: TextButton.Plain
    property int typeSize: Theme.bodyType // a text that is too long shrinks
    readonly property color ground: [Theme.chrome, Theme.accent, Theme.danger, Theme.green, Theme.surface,
                                     Theme.chromeRaised][kind]
    readonly property bool bright: kind === TextButton.Primary || kind === TextButton.Light

    implicitWidth: Math.max(70, metrics.advanceWidth + 2 * Theme.margin)
    implicitHeight: 32
    opacity: enabled ? 1 : 0.45

    TextMetrics {
        id: metrics

        text: button.text
        font: label.font
    }
    RoundedBox {
        anchors.fill: parent
        color: !button.down ? button.ground : Qt.tint(button.ground, button.bright ? "#40000000" : "#50FFFFFF")
    }
    Label {
        id: label

        anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
        horizontalAlignment: Text.AlignHCenter
        text: button.text
        color: button.bright ? Theme.ink : Theme.lightInk
        font { pixelSize: button.typeSize; weight: Font.Medium }
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
    }
}
