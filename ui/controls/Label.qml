import QtQuick
import Tallyvane.Ui

// Every text of the app. Names come from files and servers, so it is never read as markup.
Text {
    color: Theme.ink
    font { family: Theme.fontFamily; pixelSize: Theme.bodyType }
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
