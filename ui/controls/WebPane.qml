import QtQuick
import Tallyvane.Ui

// Shows `url`, or else `html`. The web engine is heavy, so it is loaded only while there is a page to show.
Rectangle {
    id: pane

    property url url
    property string html

    signal loaded // also when the page could not be loaded
    signal navigated(url address)
    signal reload // call it for a file that has been written anew

    color: Theme.surfaceRaised

    // A web view is blurred and cut off when it is scaled, so this undoes the content area's scale.
    Loader {
        id: loader

        y: Math.round(pane.y * Theme.scale) / Theme.scale - pane.y
        width: Math.round(pane.width * Theme.scale)
        height: Math.round(pane.height * Theme.scale)
        scale: 1 / Theme.scale
        transformOrigin: Item.TopLeft
        active: pane.visible && (String(pane.url) !== "" || pane.html !== "")
        Component.onCompleted: setSource(Qt.resolvedUrl("WebPage.qml"), {"pane": pane})
    }
}
