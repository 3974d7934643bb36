// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui

// The menu bar: the items declared inside it (MenuItem) side by side, as high as the bar
// (MenuBarHeight, 30), over a fully transparent background.
T.Control {
    id: root

    default property alias items: itemsPresenter.data
    readonly property ControlThemeValues theme: ControlThemeValues { theme: "Menu" }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: root.theme.values.HasHeight ? root.theme.values.Height
                                                : implicitContentHeight + topPadding + bottomPadding

    // Made here rather than in the deferred contentItem, so the items can be aliased to it.
    readonly property StackPanel presenter: StackPanel {
        id: itemsPresenter
        objectName: "PART_ItemsPresenter"
        orientation: Element.Horizontal
    }

    background: Rectangle {
        color: root.theme.values.Background
    }
    contentItem: root.presenter
}
