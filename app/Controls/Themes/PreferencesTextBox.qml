// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui

// The preferences' text box: a rounded fill, the text at size 16, the placeholder in italics
// while the box is empty, the text in the light foreground while read-only. A text longer
// than the box scrolls to keep the caret in view and is clipped to the box.
T.TextField {
    id: root

    // Qt 6.4's compiler lacks block-scoped declarations; this binding stays interpreted.
    readonly property list<string> pseudoClasses: { // qmllint disable compiler
        const states = []
        if (root.text.length === 0 && root.preeditText.length === 0)
            states.push("empty")
        if (root.readOnly)
            states.push("readonly")
        if (!root.enabled)
            states.push("disabled")
        if (root.activeFocus)
            states.push("focus")
        return states
    }
    readonly property StyleValueSet themeValues: theme.values
    ControlThemeValues { id: theme; theme: "PreferencesTextBox"; pseudoClasses: root.pseudoClasses }
    ControlThemeValues { id: placeholderState; theme: "PreferencesTextBox"; pseudoClasses: root.pseudoClasses; target: "PART_Placeholder" }
    ControlThemeValues { id: presenterState; theme: "PreferencesTextBox"; pseudoClasses: root.pseudoClasses; target: "PART_TextPresenter" }

    property color backgroundColor: root.themeValues.Background
    property color foregroundColor: root.themeValues.Foreground
    property color caretBrush: root.themeValues.HasCaretBrush ? root.themeValues.CaretBrush : root.foregroundColor
    property real cornerRadius: root.themeValues.CornerRadius
    property real fontSize: root.themeValues.HasFontSize ? root.themeValues.FontSize : 16
    readonly property list<real> boxPadding: root.themeValues.Padding
    readonly property real minimumWidth: root.themeValues.MinWidth
    readonly property real minimumHeight: 36

    leftPadding: boxPadding[0]
    topPadding: boxPadding[1]
    rightPadding: boxPadding[2]
    bottomPadding: boxPadding[3]
    font.pixelSize: root.fontSize
    color: presenterState.values.HasForeground ? presenterState.values.Foreground : root.foregroundColor
    selectionColor: root.themeValues.SelectionBrush
    selectedTextColor: root.color
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    implicitWidth: Math.max(root.minimumWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(root.minimumHeight, contentHeight + topPadding + bottomPadding)
    Element.minWidth: root.minimumWidth

    background: Rectangle {
        objectName: "border"
        color: root.backgroundColor
        radius: root.cornerRadius
    }

    cursorDelegate: Rectangle {
        objectName: "caret"
        width: 1
        color: root.caretBrush
        visible: root.cursorVisible
    }

    Text {
        objectName: "PART_Placeholder"
        x: root.leftPadding
        width: Math.max(0, root.width - root.leftPadding - root.rightPadding)
        height: root.height
        text: root.placeholderText
        color: Theme.color("ThemeDisabledColor", Theme.revision)
        font.pixelSize: root.fontSize
        font.italic: true
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        visible: placeholderState.values.IsVisible
    }
}
