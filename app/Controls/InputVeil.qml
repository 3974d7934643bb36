// SPDX-License-Identifier: MIT
import QtQuick

// A translucent layer that takes every press, wheel turn, drag and hover over it, so nothing
// behind it reacts while it is shown: the loading overlays and the modal dialogs' shade.
Rectangle {
    MouseArea {
        anchors.fill: parent
        // This qmllint knows no Qt enumerations.
        acceptedButtons: Qt.AllButtons // qmllint disable
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
