// SPDX-License-Identifier: MIT
import Tavelo.Ui

// The toolkit's stack panel with its style classes.
StackPanelBase {
    id: root

    property list<string> classes
    StyledElement.type: "StackPanel"
    StyledElement.classes: root.classes
    readonly property StyleValueSet style: StyledElement.values

    orientation: style.HasOrientation ? style.Orientation : Element.Vertical
    spacing: style.Spacing
}
