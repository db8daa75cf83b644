import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// Holds the view of the current scene.
Item {
    id: stage

    required property SceneManager scenes

    Connections {
        function onLeaving() {
            loader.source = "";
        }
        function onEntered(view: string, scene: QtObject, fadeMilliseconds: int) {
            fadeIn.complete();
            loader.setSource(Qt.resolvedUrl("../" + view), {"scene": scene});
            fadeIn.duration = fadeMilliseconds;
            if (fadeMilliseconds > 0)
                fadeIn.start();
        }

        target: stage.scenes
    }
    Loader {
        id: loader

        anchors.fill: parent
        focus: true
    }

    // It also keeps the second half of a double tap from the new screen.
    Backdrop {
        id: curtain

        color: Theme.chrome
        visible: fadeIn.running
    }
    NumberAnimation {
        id: fadeIn

        target: curtain
        property: "opacity"
        from: 1
        to: 0
    }
}
