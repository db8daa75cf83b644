pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// The field with the at-bat on show, the runners and the count. Nothing in it takes a touch.
Item {
    id: field

    required property var view
    property real shortFieldEnd // the right edge of that label, which would lie over the fielder sequence
    readonly property int pressedBase: view.pressedBase

    component PressedMark: RoundedBox {
        x: -5
        height: 20
        color: Theme.pressedVeil
    }

    x: Theme.fieldLeft

    MarkPicture {
        name: "images/field.png"
        place: [155, 160]
    }
    PressedMark { y: 28; width: 60; visible: field.view.rbisPressed }
    PressedMark { y: 40; width: 30; visible: field.view.earnedRunPressed }
    AtBatDrawing {
        marks: field.view.marks
        fieldersFrom: field.shortFieldEnd - field.x
        geometry: ({
            paths: [[160, 241, 197, 204], [196, 192, 161, 157], [150, 156, 115, 191], [114, 204, 151, 241]],
            bars: [[160, 241, 182, 219], [196, 191, 174, 169], [150, 156, 128, 178], [115, 204, 137, 226]],
            crossbars: [[187, 224, 177, 214], [169, 174, 179, 164], [123, 173, 133, 183], [132, 231, 142, 221]],
            hitLine: hit => [155, 247, hit.x - Theme.fieldLeft, hit.y],
            pathWidth: 8, crossbarWidth: 6, hitWidth: 2,
            pictureEnding: ".png", run: [156, 201], swinging: [164, 168], looking: [146, 168],
            largeCode: [155, 65], fielders: [155, 98], pathCodes: [[192, 156], [120, 156], [122, 226]],
            rbis: [0, 30], earnedRun: [0, 42],
            largeType: 26, mediumType: 18, smallType: 11, runType: 12
        })
    }
    MarkPicture {
        visible: field.pressedBase > 0
        name: field.pressedBase === 4 ? "images/homeOver.png" : "images/basebuttonOver.png"
        place: [[0, 0], [199, 197], [156, 155], [113, 198], [155, 244]][field.pressedBase]
    }
    Repeater {
        model: 3

        Item {
            id: base

            required property int index
            readonly property var runner: field.view.runners[index]
            readonly property point figure: runner.figure

            x: -Theme.fieldLeft
            visible: runner.label.text !== ""

            MarkPicture {
                name: base.runner.isBatter ? "images/runner.png" : "images/runner1.png"
                place: [base.figure.x, base.figure.y]
            }
            NameTag {
                label: base.runner.label
                color: Theme.runnerGround
                textColor: Theme.yellow
            }
        }
    }
    RoundedBox {
        x: 50; y: 2; width: 200; height: 28
        color: Qt.alpha(Theme.chromeRaised, 0.8)

        Repeater {
            model: 2

            Label {
                required property int index

                x: 3; y: 1 + 13 * index; width: 194; height: 13
                horizontalAlignment: Text.AlignHCenter
                text: index === 0 ? field.view.pitcher : field.view.pitchCounts
                color: Theme.lightInk
                font.pixelSize: Theme.smallType
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
        }
    }
    CountBoxes {
        x: 260
        boxes: field.view.marks.countBoxes
        lettered: true
    }
    MarkPicture {
        name: "images/" + field.view.outs + "outs.png"
        place: [268, Theme.contentHeight - 36]
        Accessible.role: Accessible.Indicator
        Accessible.name: "Outs: " + field.view.outs
    }
}
