import QtQuick
import Tallyvane.Ui

// An at-bat in miniature.
Picture {
    id: card

    required property var view
    readonly property real fieldScale: 130 / 310

    component Caption: Label {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 136
        horizontalAlignment: Text.AlignHCenter
        color: Theme.lightInk
        font.pixelSize: 8
    }

    name: "images/atbatviewbg.png"

    AtBatDrawing {
        marks: card.view.marks
        geometry: ({
            paths: [[71.7, 90.5, 87.6, 74.5], [87.6, 70.4, 72.5, 55.3], [67.5, 55.7, 52.8, 70.4], [52.8, 75, 68.3, 90.5]],
            bars: [[71.7, 90.5, 80.9, 81.3], [87.6, 70.4, 78, 60.7], [67.5, 55.7, 58.7, 64.5], [52.8, 75, 62.5, 84.6]],
            crossbars: [[83, 83.4, 78.8, 79.2], [75.9, 62.8, 80.1, 58.6], [56.6, 62.4, 60.8, 66.6], [60.4, 86.7, 64.5, 82.5]],
            hitLine: hit => [70, 93.4, (hit.x - Theme.fieldLeft) * card.fieldScale + 5, hit.y * card.fieldScale - 10],
            pathWidth: 3, crossbarWidth: 2, hitWidth: 1,
            pictureEnding: "_sm.png", run: [70.4, 74.1], swinging: [73.8, 60.3], looking: [63.2, 60.3],
            largeCode: [70, 12.3], fielders: [70, 28.1], pathCodes: [[85.7, 53.3], [53.3, 53.3], [54.4, 82.6]],
            rbis: [1, 2], earnedRun: [1, 10],
            largeType: 18, mediumType: 12, smallType: 8, runType: 8
        })
    }
    CountBoxes {
        x: 122
        boxes: card.view.marks.countBoxes
        size: 7
        step: 8
        typeSize: 7
    }
    RoundedBox {
        id: outCircle

        x: 117; y: 89; width: 16; height: 16
        visible: card.view.marks.outNumber !== null
        radius: 8
        borderWidth: 0.5
        borderColor: Theme.pencil

        MarkText {
            text: card.view.marks.outNumber ?? ""
            place: [8, 3]
            font.pixelSize: 8
        }
    }
    Caption {
        y: 96
        width: outCircle.visible ? 92 : 136
        text: card.view.batter
    }
    Caption {
        y: 105
        text: card.view.place
    }
}
