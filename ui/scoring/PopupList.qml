import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// The open pick list, the restoration points, or the runners of a double play, who stand under their prompt.
ChoiceList {
    required property PromptPart part
    readonly property var view: part.view
    readonly property rect place: view.listsRestorationPoints ? Qt.rect(100, 40, 300, 260)
                                : view.listsRunners ? Qt.rect(Theme.fieldLeft + 40, 156, 220, rows.length * rowHeight)
                                : Qt.rect(Theme.fieldLeft + 40, 80, 220, 200)

    x: place.x
    y: place.y
    width: place.width
    height: place.height
    visible: view.listIsOpen
    rows: view.rows
    emptyText: "No restoration points yet"
    onChosen: row => part.choose(row)
}
