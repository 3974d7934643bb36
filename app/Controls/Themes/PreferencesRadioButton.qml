// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui
// This qmllint does not count the attached CommandBinding (root.CommandBinding) as a use.
import Tavelo.Weather // qmllint disable unused-imports

// The preferences' radio button: a rounded fill with the caption on the left and the indicator
// (a 14 ring, an 8 dot) on the right. Checked, the fill takes the checked colour, the plain
// ring gives way to the checked ring and the dot shows; pointer-over, pressed and disabled
// change nothing. `themeKey` picks the variant (minimum width 120, 160 or 200). `command` and
// `commandParameter` go through the shared command binding, as on the button base.
T.RadioButton {
    id: root

    property string themeKey: "PreferencesRadioButton"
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
    readonly property StyleValueSet themeValues: theme.values
    ControlThemeValues { id: theme; theme: root.themeKey; pseudoClasses: root.pseudoClasses }
    ControlThemeValues { id: rootBorderState; theme: root.themeKey; pseudoClasses: root.pseudoClasses; target: "RootBorder" }
    ControlThemeValues { id: outerState; theme: root.themeKey; pseudoClasses: root.pseudoClasses; target: "OuterEllipse" }
    ControlThemeValues { id: checkOuterState; theme: root.themeKey; pseudoClasses: root.pseudoClasses; target: "CheckOuterEllipse" }
    ControlThemeValues { id: glyphState; theme: root.themeKey; pseudoClasses: root.pseudoClasses; target: "CheckGlyph" }

    property color backgroundColor: root.themeValues.Background
    property color foregroundColor: root.themeValues.Foreground
    property real cornerRadius: root.themeValues.CornerRadius
    property real fontSize: root.themeValues.HasFontSize ? root.themeValues.FontSize : 16
    property var contentPadding: root.themeValues.Padding
    readonly property real minimumWidth: root.themeValues.MinWidth

    // The inner grid keeps 14 left and right and 6 above and below from the fill.
    readonly property var gridMargin: [14, 6, 14, 6]
    readonly property real indicatorWidth: 14
    readonly property real indicatorHeight: 32

    leftPadding: gridMargin[0] + contentPadding[0]
    // The caption is centred vertically in the space the paddings leave.
    topPadding: Math.max(gridMargin[1] + contentPadding[1], (height - implicitContentHeight) / 2)
    rightPadding: contentPadding[2] + indicatorWidth + gridMargin[2]
    bottomPadding: Math.max(gridMargin[3] + contentPadding[3], (height - implicitContentHeight) / 2)
    spacing: 0
    hoverEnabled: true
    implicitWidth: Math.max(root.minimumWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(gridMargin[1] + indicatorHeight + gridMargin[3],
                             implicitContentHeight + gridMargin[1] + contentPadding[1] + contentPadding[3] + gridMargin[3])
    Element.minWidth: root.minimumWidth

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

    // This qmllint does not know the mouse area's button and cursor types; the lines are right.
    MouseArea {
        objectName: "cursor"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton // qmllint disable type compiler
        cursorShape: root.themeValues.Cursor === "Hand" ? Qt.PointingHandCursor : Qt.ArrowCursor // qmllint disable type compiler
    }

    background: Rectangle {
        objectName: "RootBorder"
        color: rootBorderState.values.HasBackground ? rootBorderState.values.Background : root.backgroundColor
        radius: root.cornerRadius
    }

    indicator: Item {
        objectName: "indicator"
        x: root.width - root.gridMargin[2] - width
        y: root.gridMargin[1]
        width: root.indicatorWidth
        height: root.indicatorHeight

        Rectangle {
            objectName: "OuterEllipse"
            anchors.centerIn: parent
            width: 14; height: 14; radius: 7
            color: root.themeValues.RingFill
            border.color: Theme.color("ThemeRadioButtonOuterEllipseStroke", Theme.revision)
            border.width: root.themeValues.HasRingThickness ? root.themeValues.RingThickness : 1
            opacity: outerState.values.HasOpacity ? outerState.values.Opacity : 1
        }
        Rectangle {
            objectName: "CheckOuterEllipse"
            anchors.centerIn: parent
            width: 14; height: 14; radius: 7
            color: Theme.color("ThemeRadioButtonOuterEllipseCheckedFill", Theme.revision)
            border.color: Theme.color("ThemeRadioButtonOuterEllipseCheckedStroke", Theme.revision)
            border.width: root.themeValues.HasRingThickness ? root.themeValues.RingThickness : 1
            opacity: checkOuterState.values.Opacity
        }
        Rectangle {
            objectName: "CheckGlyph"
            anchors.centerIn: parent
            width: 8; height: 8; radius: 4
            color: Theme.color("ThemeRadioButtonCheckGlyphFill", Theme.revision)
            border.color: root.themeValues.GlyphStroke
            opacity: glyphState.values.Opacity
        }
    }

    // The plain caption; a caption of another kind replaces contentItem.
    contentItem: Text {
        objectName: "PART_ContentPresenter"
        text: root.text
        color: root.foregroundColor
        font.pixelSize: root.fontSize
        verticalAlignment: Text.AlignVCenter
    }

}
