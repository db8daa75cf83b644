import Tallyvane.Screens
import Tallyvane.Ui

// A player's number, hands and position.
PickerWheel {
    implicitWidth: player.widths.reduce((sum, width) => sum + width)
    names: ["Number", "Bats", "Throws", "Position"]
    columns: player.labels
    shares: player.widths.map(width => width / implicitWidth)
    alignments: player.alignments

    PlayerColumns {
        id: player
    }
}
