// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui

// The program's one text tooltip: the toolkit's tooltip holding a text block of class "dp12"
// on a box in the theme's strip colours, so the theme's text colour reads on it in either
// variant. Centred above its parent unless the user places it; the user decides when it shows.
T.ToolTip {
    id: root

    x: root.parent ? (root.parent.width - root.implicitWidth) / 2 : 0
    y: -root.implicitHeight - 3
    delay: 400
    padding: 6
    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding
    implicitHeight: root.implicitContentHeight + root.topPadding + root.bottomPadding

    contentItem: TextBlock {
        classes: ["dp12"]
        text: root.text
    }
    background: Rectangle {
        radius: 4
        color: Theme.color("ThemeStripBackgroundColor", Theme.revision)
        border.color: Theme.color("ThemeBasePanelBorderColor", Theme.revision)
    }
}
