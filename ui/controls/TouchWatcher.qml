import QtQuick

// Laid over other items, it hears of their touches without taking them away.
Item {
    id: watcher

    signal began(real x, real y)
    signal ended(real x, real y)

    anchors.fill: parent

    PointHandler {
        onGrabChanged: (transition, point) => {
            const at = watcher.mapFromItem(null, point.scenePosition.x, point.scenePosition.y);
            if (transition === PointerDevice.GrabPassive)
                watcher.began(at.x, at.y);
            else if (transition === PointerDevice.UngrabPassive)
                watcher.ended(at.x, at.y);
        }
    }
}
