// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls

// The dialogs' action button: a caption on a rounded translucent face that lights up under the
// pointer and fades while disabled.
ButtonBase {
    id: root

    implicitHeight: 40
    leftPadding: 20
    rightPadding: 20
    opacity: root.enabled ? 1 : 0.4

    HoverHandler {
        // This qmllint knows no Qt enumerations.
        cursorShape: Qt.PointingHandCursor // qmllint disable
    }

    background: Rectangle {
        radius: 20
        color: root.hovered ? Theme.color("ThemeRadioButtonBackgroundColor", Theme.revision)
                            : Theme.color("ThemeBasePanelBackground", Theme.revision)
        border.width: 2
        border.color: Theme.brush("BasePanelBorderBrush").color
    }
    contentItem: GridPanel {
        TextBlock {
            classes: ["dp16", "semibold"]
            text: root.text
            Element.horizontalAlignment: Element.Center
            Element.verticalAlignment: Element.Center
        }
    }
}
