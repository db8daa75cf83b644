import Tallyvane.Ui

RoundedBox {
    property bool editing: false

    color: Theme.surfaceRaised
    borderWidth: editing ? 2 : 1
    borderColor: editing ? Theme.accent : Theme.outline
}
