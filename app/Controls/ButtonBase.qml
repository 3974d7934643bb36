// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui
// This qmllint does not count the attached CommandBinding (root.CommandBinding) as a use.
import Tavelo.Weather // qmllint disable unused-imports

// The base of every button of the views. `command` and `commandParameter` go through the shared
// command binding (enabled follows can-execute, a click executes). The button's state reaches the
// style sheet as the pseudo-classes pointerover, pressed, disabled, checked and focus, so a
// control theme is a set of styles, not code: `style.values` for the button itself and
// `presenterStyle.values` for its content presenter part. The default look draws those values;
// a theme may replace background or contentItem. Below the style sheet come the values of the
// button's control theme, `themeKey`: the plain button theme unless a layout gives another. The
// plain one is transparent in every state, with the caption in the foreground, lighter under the
// pointer and while pressed, and a padding of 6 left and right.
T.Button {
    id: root

    property list<string> classes
    property var command: null
    property var commandParameter
    // Qt 6.4's compiler lacks block-scoped declarations; this binding stays interpreted.
    readonly property list<string> pseudoClasses: { // qmllint disable compiler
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
    property string themeKey: "Button"
    readonly property ControlThemeValues theme: ControlThemeValues {
        theme: root.themeKey
        pseudoClasses: root.pseudoClasses
    }
    readonly property StyleValueSet themeValues: theme.values
    // [left, top, right, bottom]: the style sheet's, else the theme's, else none. A layout that
    // gives a button its own padding sets the four sides (leftPadding ...), which outrank these;
    // `padding` alone does not.
    readonly property list<real> stylePadding: root.style.values.HasPadding ? root.style.values.Padding
                                                                            : root.themeValues.Padding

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
    leftPadding: root.stylePadding[0]
    topPadding: root.stylePadding[1]
    rightPadding: root.stylePadding[2]
    bottomPadding: root.stylePadding[3]
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    background: Rectangle {
        color: root.presenterStyle.values.HasBackground ? root.presenterStyle.values.Background
               : root.style.values.HasBackground ? root.style.values.Background : root.themeValues.Background
        border.color: root.presenterStyle.values.HasBorderBrush ? root.presenterStyle.values.BorderBrush
                      : root.style.values.HasBorderBrush ? root.style.values.BorderBrush : root.themeValues.BorderBrush
        border.width: root.style.values.HasBorderThickness ? root.style.values.BorderThickness[0]
                                                           : root.themeValues.BorderThickness[0]
        radius: root.style.values.HasCornerRadius ? root.style.values.CornerRadius : root.themeValues.CornerRadius
    }

    contentItem: Text {
        text: root.text
        color: root.presenterStyle.values.HasForeground ? root.presenterStyle.values.Foreground
               : root.style.values.HasForeground ? root.style.values.Foreground : root.themeValues.Foreground
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
