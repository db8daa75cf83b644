import Tallyvane.Screens
import Tallyvane.Ui

// A player's number, hands and position.
PickerWheel {
    readonly property var widths: player.widths

    implicitWidth: widths.reduce((sum, width) => sum + width)
    names: ["Number", "Bats", "Throws", "Position"]
    columns: player.labels
    shares: widths.map(width => width / implicitWidth)
    alignments: player.alignments

    PlayerColumns {
        id: player
    }
}
