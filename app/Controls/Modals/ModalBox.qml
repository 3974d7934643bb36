// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// The box of a modal dialog: the theme's background picture under a translucent panel border.
// The software renderer clips only to rectangles: inset by a fifth of the corner radius, the
// picture's corners stay within about two pixels of the rounded border.
Item {
    id: root

    property real cornerRadius: 20
    property var padding: 24
    default property alias content: frame.data

    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight

    Image {
        anchors.fill: parent
        anchors.margins: root.cornerRadius / 5
        source: Theme.image("ThemeBackgroundImage", Theme.revision)
        fillMode: Image.PreserveAspectCrop
        clip: true
    }

    Border {
        id: frame
        anchors.fill: parent
        classes: ["transparentPanel"]
        cornerRadius: root.cornerRadius
        padding: root.padding
    }
}
