// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui

// A menu item: its header (`text`) in Inria Light at 14 inside the menu's item padding, and the
// items declared inside it in a sub-menu that a click opens below it, left edges aligned, at
// least as wide as the item. A press outside the sub-menu (or Escape) closes it, which clears
// `isSubMenuOpen`. Selected (under the pointer, or while its sub-menu is open) it takes the
// pointer-over colours, and pressed under the pointer the pressed ones; a disabled item has no
// look of its own.
T.AbstractButton {
    id: root

    // The sub-menu's items.
    default property alias items: itemsPresenter.data
    property bool isSubMenuOpen: false
    readonly property bool hasSubMenu: itemsPresenter.children.length > 0
    readonly property bool selected: root.hovered || root.isSubMenuOpen
    // Qt 6.4's compiler lacks block-scoped declarations; this binding stays interpreted.
    readonly property list<string> pseudoClasses: { // qmllint disable compiler
        const states = []
        if (root.selected)
            states.push("selected")
        if (root.down)
            states.push("pressed")
        if (root.hovered)
            states.push("pointerover")
        return states
    }
    readonly property ControlThemeValues theme: ControlThemeValues {
        theme: "MenuItem"
        pseudoClasses: root.pseudoClasses
    }
    readonly property ControlThemeValues layoutRootState: ControlThemeValues {
        theme: "MenuItem"
        pseudoClasses: root.pseudoClasses
        target: "PART_LayoutRoot"
    }
    readonly property ControlThemeValues headerState: ControlThemeValues {
        theme: "MenuItem"
        pseudoClasses: root.pseudoClasses
        target: "PART_HeaderPresenter"
    }
    // [left, top, right, bottom] around the header.
    readonly property list<real> itemPadding: root.theme.values.Padding

    hoverEnabled: true
    leftPadding: root.itemPadding[0]
    topPadding: root.itemPadding[1]
    rightPadding: root.itemPadding[2]
    bottomPadding: root.itemPadding[3]
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    onClicked: if (root.hasSubMenu) root.isSubMenuOpen = !root.isSubMenuOpen
    onIsSubMenuOpenChanged: root.isSubMenuOpen ? root.subMenu.open() : root.subMenu.close()

    background: Rectangle {
        objectName: "PART_LayoutRoot"
        color: root.layoutRootState.values.HasBackground ? root.layoutRootState.values.Background
                                                         : root.theme.values.Background
    }

    contentItem: Text {
        objectName: "PART_HeaderPresenter"
        text: root.text
        color: root.headerState.values.HasForeground ? root.headerState.values.Foreground : root.theme.values.Foreground
        font.family: root.theme.values.FontFamily
        font.weight: root.theme.values.HasFontWeight ? root.theme.values.FontWeight : Font.Normal
        font.pixelSize: root.theme.values.HasFontSize ? root.theme.values.FontSize : 14
        verticalAlignment: Text.AlignVCenter
    }

    // Not among the item's children, which are the sub-menu's items.
    readonly property T.Popup subMenu: T.Popup {
        objectName: "PART_Popup"
        parent: root
        y: root.height
        // Values the desktop toolkit's menu flyout would give, chosen to match the look: at
        // most 456 wide, at least 32 high, corner radius 8, a 1-wide border, 2 above and below
        // the items and 4 more inside the scroller.
        width: Math.min(456, Math.max(root.width, implicitWidth))
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
        topPadding: 2
        bottomPadding: 2
        // Qt 6.4's compiler lacks the bitwise or; this binding stays interpreted.
        closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape // qmllint disable compiler
        onClosed: root.isSubMenuOpen = false

        background: Rectangle {
            color: Theme.color("MenuFlyoutPresenterBackground", Theme.revision)
            border.color: Theme.color("MenuFlyoutPresenterBorderBrush", Theme.revision)
            border.width: 1
            radius: 8
        }

        contentItem: root.scroller
    }

    // The sub-menu's scroller and its items, made here rather than in the sub-menu's deferred
    // contentItem, so the items can be aliased to them.
    readonly property Flickable scroller: Flickable {
        objectName: "scroller"
        clip: true
        implicitWidth: itemsPresenter.implicitWidth
        implicitHeight: itemsPresenter.implicitHeight + 8
        contentWidth: width
        contentHeight: itemsPresenter.implicitHeight + 8
        boundsBehavior: Flickable.StopAtBounds

        StackPanel {
            id: itemsPresenter
            objectName: "PART_ItemsPresenter"
            y: 4
            width: parent.width
        }
    }
}
