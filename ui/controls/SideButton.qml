import Tallyvane.Ui

TextButton {
    width: parent.width
    height: 46
    kind: TextButton.OnChrome
}
