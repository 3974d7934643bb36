// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui
import Tavelo.Weather

// The base of every button of the views. `command` and `commandParameter` go through the shared
// command binding (enabled follows can-execute, a click executes). The button's state reaches the
// style sheet as the pseudo-classes pointerover, pressed, disabled, checked and focus, so a
// control theme is a set of styles, not code: `style.values` for the button itself and
// `presenterStyle.values` for its content presenter part. The default look draws those values;
// a theme may replace background or contentItem. Below the style sheet, the default look is the
// button theme's: transparent in every state, the caption in the foreground, lighter under the
// pointer and while pressed.
T.Button {
    id: root

    property list<string> classes
    property var command: null
    property var commandParameter
    readonly property list<string> pseudoClasses: {
        const states = []
        if (root.hovered)
            states.push("pointerover")
        if (root.down)
            states.push("pressed")
        if (!root.enabled)
            states.push("disabled")
        if (root.checked)
            states.push("checked")
        if (root.activeFocus)
            states.push("focus")
        return states
    }
    readonly property StyleValues style: StyleValues {
        type: "Button"
        classes: root.classes
        pseudoClasses: root.pseudoClasses
    }
    readonly property StyleValues presenterStyle: StyleValues {
        type: "Button"
        classes: root.classes
        pseudoClasses: root.pseudoClasses
        templatePart: "ContentPresenter"
    }
    readonly property ControlThemeValues defaultTheme: ControlThemeValues {
        theme: "Button"
        pseudoClasses: root.pseudoClasses
    }

    // The binding is attached only once a command is given, so a button that only handles
    // `clicked` keeps its own `enabled`.
    property bool commandBound: false
    function bindCommand() {
        if (root.command === null && !root.commandBound)
            return
        root.CommandBinding.command = root.command
        root.CommandBinding.commandParameter = root.commandParameter
        root.commandBound = true
    }
    onCommandChanged: bindCommand()
    onCommandParameterChanged: bindCommand()
    Component.onCompleted: bindCommand()

    hoverEnabled: true
    padding: 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    background: Rectangle {
        color: root.presenterStyle.values.Background ?? root.style.values.Background
               ?? root.defaultTheme.values.Background ?? "transparent"
        border.color: root.presenterStyle.values.BorderBrush ?? root.style.values.BorderBrush
                      ?? root.defaultTheme.values.BorderBrush ?? "transparent"
        border.width: {
            const thickness = root.style.values.BorderThickness ?? 0
            return Array.isArray(thickness) ? thickness[0] : thickness
        }
        radius: root.style.values.CornerRadius ?? 0
    }

    contentItem: Text {
        text: root.text
        color: root.presenterStyle.values.Foreground ?? root.style.values.Foreground
               ?? root.defaultTheme.values.Foreground ?? "transparent"
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
