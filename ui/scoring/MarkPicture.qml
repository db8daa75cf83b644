import Tallyvane.Ui

// A picture that is placed by its centre.
Picture {
    property var place: [0, 0]

    x: place[0] - width / 2
    y: place[1] - height / 2
}
