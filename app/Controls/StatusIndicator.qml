// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls

// A small coloured badge, 80 wide, with its text upper-cased. `isVisible` is the badge's own
// flag (the item's `visible` stays the toolkit's).
StatusIndicatorBase {
    id: root

    property bool isVisible: true
    property color background: "transparent"
    property color foreground: Theme.color("ThemeForegroundColor", Theme.revision)

    implicitWidth: badge.implicitWidth
    implicitHeight: badge.implicitHeight

    GridPanel {
        id: badge
        visible: root.isVisible
        Element.width: 80

        Rectangle {
            objectName: "badgeBackground"
            radius: 4
            opacity: 0.8
            color: root.background
        }
        TextBlock {
            objectName: "badgeText"
            classes: ["dp10", "semibold"]
            text: root.text
            foreground: root.foreground
            effect: DropShadowEffect { blurRadius: 3; color: "#FF000000" }
            textAlignment: Text.AlignHCenter
            Element.margin: [8, 2, 8, 2]
            Element.verticalAlignment: Element.Center
        }
    }
}
