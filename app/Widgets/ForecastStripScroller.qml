// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tavelo.Ui
import Tavelo.Controls

// The scroll viewer of a forecast strip: a horizontally scrolling row of columns inside a
// viewbox that scales the row to the viewer's height (at most 180). Its offset follows
// `scrollOffset` (the view model's); the user's own scrolling is sent back through `scrolled`.
// Dragging and the mouse wheel scroll it.
Flickable {
    id: root

    // (x, y) from the view model; only x is used.
    property var scrollOffset
    readonly property alias viewbox: box
    // The row of columns, unscaled.
    readonly property alias row: row
    default property alias columns: row.data

    signal scrolled(real offset)

    height: 180
    contentWidth: box.width
    contentHeight: box.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentX: root.scrollOffset ? root.scrollOffset.x : 0
    onContentXChanged: root.scrolled(root.contentX)

    HorizontalMouseWheelBehavior.handleMouseWheel: true
    HorizontalDragScrollBehavior.enableDragScroll: true
    ScrollBar.horizontal: ScrollBar {
        policy: ScrollBar.AsNeeded
    }

    Viewbox {
        id: box
        objectName: "Viewbox"
        width: implicitWidth
        height: root.height
        Element.height: root.height

        StackPanel {
            id: row
            orientation: Element.Horizontal
            Element.verticalAlignment: Element.Center
        }
    }
}
