// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui

// The toolkit's flyout with placement Bottom: opens centred under its anchor, closes on a
// press outside it or on Escape. It lives in the window's overlay, so a viewbox that scales
// the anchor does not scale the flyout.
T.Popup {
    id: root

    property Item anchor: null

    parent: anchor
    padding: 8
    // Qt 6.4's compiler lacks the bitwise or; this binding stays interpreted.
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape // qmllint disable compiler
    // A popup hears Escape only while it has the keyboard focus: it takes it when it opens and
    // gives it back when it closes.
    focus: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    // Popup coordinates are the anchor's own, which the anchor's scale stretches; the popup's
    // size is in window pixels. Centre it in window pixels, and keep it inside the window, so
    // that a flyout of an anchor near an edge is neither cut off nor squeezed.
    function placeUnderAnchor() {
        if (!anchor)
            return
        const origin = anchor.mapToItem(null, 0, 0)
        const corner = anchor.mapToItem(null, anchor.width, anchor.height)
        const measured = anchor.width > 0 ? (corner.x - origin.x) / anchor.width : 1
        const scale = measured > 0 ? measured : 1
        let left = (origin.x + corner.x) / 2 - implicitWidth / 2
        const windowWidth = anchor.Window.width
        if (windowWidth > 0)
            left = Math.max(0, Math.min(left, windowWidth - implicitWidth))
        x = (left - origin.x) / scale
        y = anchor.height
    }

    onAboutToShow: placeUnderAnchor()
    onImplicitWidthChanged: if (visible) placeUnderAnchor()

    background: Rectangle {
        color: Theme.color("MenuFlyoutPresenterBackground", Theme.revision)
        border.color: Theme.color("MenuFlyoutPresenterBorderBrush", Theme.revision)
        border.width: 1
        radius: 8
    }
}
