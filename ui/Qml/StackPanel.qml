// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// The toolkit's stack panel with its style classes.
StackPanelBase {
    id: root

    property list<string> classes
    readonly property StyleValues style: StyleValues {
        type: "StackPanel"
        classes: root.classes
    }

    orientation: style.values.Orientation ?? Element.Vertical
    spacing: style.values.Spacing ?? 0
    Element.margin: style.values.Margin ?? 0
}
