pragma ComponentBehavior: Bound
import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// A swipe to the right shows the batter's earlier at-bats, and one to the left the half-inning again.
Flickable {
    id: panel

    required property HistoryPart part
    readonly property var cards: part.view.cards
    readonly property var blankCard: part.blankCard
    readonly property int cardHeight: 115

    signal tapped(point at)

    x: 15
    width: 140
    height: 2 * cardHeight
    contentHeight: Math.max(height, cards.length * cardHeight)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    Accessible.role: Accessible.List
    Accessible.name: "At-bat history"

    SwipeArea {
        onTapped: (x, y) => panel.tapped(mapToItem(panel.parent, x, y))
        onSwipedLeft: panel.part.showHalfInning()
        onSwipedRight: panel.part.showBatter()
    }
    Repeater {
        model: 5

        AtBatCard {
            required property int index

            y: index * panel.cardHeight
            visible: index < panel.cards.length
            view: panel.cards[index] ?? panel.blankCard
        }
    }
    Label {
        anchors { fill: parent; margins: Theme.margin }
        visible: panel.cards.length === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "No earlier at-bats for this batter"
        color: Theme.mutedLightInk
        font.pixelSize: Theme.smallType
    }
}
