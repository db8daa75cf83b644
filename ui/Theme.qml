pragma Singleton
import QtQuick

// The look of the app, made to be read in sunlight. Lengths and type sizes are content units.
QtObject {
    readonly property int contentWidth: 480
    readonly property int contentHeight: 320

    readonly property color chrome: "#12263A"
    readonly property color chromeRaised: "#2B4866"
    readonly property color surface: "#F7F4EC"
    readonly property color surfaceRaised: "#FFFFFF"
    readonly property color surfacePressed: "#FBE2B0"
    readonly property color accent: "#F2A31B"
    readonly property color green: "#1F6B3A"
    readonly property color danger: "#C62828"
    readonly property color ink: "#12263A"
    readonly property color mutedInk: "#4A5868"
    readonly property color lightInk: "#FFFFFF"
    readonly property color mutedLightInk: "#C9D4E0"
    readonly property color rule: "#D5CFBF"
    readonly property color outline: "#6B7785"
    readonly property color scrim: "#A6081320"
    readonly property color homeMark: "#8034C759"
    readonly property color visitorMark: "#80FFD60A"

    // The scoring screen.
    readonly property int fieldLeft: contentWidth - 310
    readonly property color pencil: "#000000"
    readonly property color yellow: "#FFE83D"
    readonly property color hitToColor: "#0000FF"
    readonly property color filledBox: "#AFAFAF"
    readonly property color pressedVeil: "#66969696"
    readonly property color fielderGround: "#D9FFFFFF"
    readonly property color runnerGround: "#CC12263A"
    readonly property color scoreBoard: "#14492A"
    readonly property color promptBand: "#F2C4DDF7"
    readonly property color promptInk: "#B71010"

    readonly property string fontFamily: "Roboto"
    readonly property int smallType: 11
    readonly property int bodyType: 14
    readonly property int titleType: 18

    readonly property int radius: 5
    readonly property int margin: 10
    readonly property int titleBarHeight: 44
    readonly property int overlayFade: 350 // milliseconds

    // The window sets these three.
    property real scale: 1 // window pixels to a content unit
    property bool android: false
    property url resources

    readonly property int fieldHeight: android ? 32 : 28
}
