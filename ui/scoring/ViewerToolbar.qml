import QtQuick
import Tallyvane.Screens
import Tallyvane.Ui

// The ground of a viewer, with the buttons that both viewers have.
Backdrop {
    id: toolbar

    required property ReportViewer viewer

    color: Theme.chrome

    PictureButton {
        x: Theme.contentWidth - 240
        y: 1.5
        text: "E-mail"
        picture: "images/email.png"
        pressedPicture: "images/emailover.png"
        onClicked: toolbar.viewer.email()
    }
    PictureButton {
        x: Theme.contentWidth - 140
        y: 1.5
        text: "Upload"
        picture: "images/upload.png"
        pressedPicture: "images/uploadover.png"
        onClicked: toolbar.viewer.upload()
    }
    PictureButton {
        x: Theme.contentWidth - width - 3
        y: 2.5
        reach: 12
        text: "Close"
        picture: "images/sm_exit.png"
        pressedPicture: "images/sm_exit_over.png"
        onClicked: toolbar.viewer.close()
    }
}
