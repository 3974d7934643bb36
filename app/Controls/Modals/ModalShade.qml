// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// The shade of a modal dialog: it darkens the page and takes every press, wheel turn and hover,
// so nothing behind the dialog reacts while it is open.
Rectangle {
    color: Theme.color("ThemeModalDialogBackgroundColor", Theme.revision)

    MouseArea {
        anchors.fill: parent
        // This qmllint knows no Qt enumerations.
        acceptedButtons: Qt.AllButtons // qmllint disable
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
