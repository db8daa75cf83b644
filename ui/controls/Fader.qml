import QtQuick
import Tallyvane.Ui

// A group that fades in and out. Gone, it takes no touches. A duration of 0 shows or hides it at once.
Item {
    id: fader

    property bool shown: false
    property int duration: Theme.overlayFade
    property int delay: 0

    opacity: shown ? 1 : 0
    visible: shown || opacity > 0

    Behavior on opacity {
        SequentialAnimation {
            PauseAnimation { duration: fader.delay }
            NumberAnimation { duration: fader.duration }
        }
    }
}
