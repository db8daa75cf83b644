pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Ui

// The marks of one at-bat on a field of any size. BallField and AtBatCard each give it their geometry.
Item {
    id: drawing

    required property var marks
    required property var geometry
    property real fieldersFrom: 0 // the sequence moves aside so as not to begin left of this
    readonly property int basesRun: marks.basesRun
    readonly property int putOutAfter: marks.putOutAfter ?? -1
    readonly property point hit: marks.hitTo ?? Qt.point(0, 0)

    Repeater {
        model: 4

        Stroke {
            required property int index

            visible: index < drawing.basesRun
            ends: drawing.geometry.paths[index]
            thickness: drawing.geometry.pathWidth
        }
    }
    MarkPicture {
        visible: drawing.basesRun === 4
        name: "images/hr" + drawing.geometry.pictureEnding
        place: drawing.geometry.run
    }
    Stroke {
        visible: drawing.putOutAfter >= 0
        ends: drawing.geometry.bars[Math.max(drawing.putOutAfter, 0)]
        thickness: drawing.geometry.pathWidth
    }
    Stroke {
        visible: drawing.putOutAfter >= 0
        ends: drawing.geometry.crossbars[Math.max(drawing.putOutAfter, 0)]
        thickness: drawing.geometry.crossbarWidth
    }
    MarkPicture {
        visible: drawing.marks.struckOutSwinging
        name: "images/forwardsK" + drawing.geometry.pictureEnding
        place: drawing.geometry.swinging
    }
    MarkPicture {
        visible: drawing.marks.struckOutLooking
        name: "images/backwardsK" + drawing.geometry.pictureEnding
        place: drawing.geometry.looking
    }
    Stroke {
        visible: drawing.marks.hitTo !== null
        ends: drawing.geometry.hitLine(drawing.hit)
        thickness: drawing.geometry.hitWidth
        color: Theme.hitToColor
    }
    MarkText {
        text: drawing.marks.largeCode
        place: drawing.geometry.largeCode
        font.pixelSize: drawing.geometry.largeType
    }
    MarkText {
        x: Math.max(place[0] - width / 2, drawing.fieldersFrom)
        text: drawing.marks.fielders
        place: drawing.geometry.fielders
        font.pixelSize: drawing.geometry.mediumType
    }
    Repeater {
        model: 3

        MarkText {
            required property int index

            text: drawing.marks.pathCodes[index]
            place: drawing.geometry.pathCodes[index]
            font.pixelSize: drawing.geometry.smallType
        }
    }
    Label {
        x: drawing.geometry.rbis[0]
        y: drawing.geometry.rbis[1]
        text: drawing.marks.rbis
        color: Theme.lightInk
        font.pixelSize: drawing.geometry.runType
    }
    Label {
        x: drawing.geometry.earnedRun[0]
        y: drawing.geometry.earnedRun[1]
        text: drawing.marks.earnedRun
        color: Theme.lightInk
        font.pixelSize: drawing.geometry.runType
    }
}
