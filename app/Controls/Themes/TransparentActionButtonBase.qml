// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls

// The rounded, semi-transparent pill of the action buttons: the theme's plain setters and its
// pointer-over, pressed and disabled states, read as data. Style classes on the button outrank
// the theme's states; a value a layout sets on the button outranks both. The three action
// buttons differ in their theme key and caption.
ButtonBase {
    id: root

    themeKey: "TransparentActionButtonTheme"

    property color backgroundColor: root.style.values.HasBackground ? root.style.values.Background
                                                                    : root.themeValues.Background
    property color borderColor: root.style.values.HasBorderBrush ? root.style.values.BorderBrush
                                                                 : root.themeValues.BorderBrush
    property real borderWidth: root.style.values.HasBorderThickness ? root.style.values.BorderThickness[0]
                                                                    : root.themeValues.BorderThickness[0]
    property real cornerRadius: root.style.values.HasCornerRadius ? root.style.values.CornerRadius
                                                                  : root.themeValues.CornerRadius
    property real minimumWidth: root.themeValues.MinWidth

    opacity: root.themeValues.HasOpacity ? root.themeValues.Opacity : 1
    implicitHeight: root.themeValues.HasHeight ? root.themeValues.Height
                                               : implicitContentHeight + topPadding + bottomPadding
    implicitWidth: Math.max(root.minimumWidth, implicitContentWidth + leftPadding + rightPadding)
    Element.minWidth: root.minimumWidth

    // This qmllint does not know the mouse area's button and cursor types; the lines are right.
    MouseArea {
        objectName: "cursor"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton // qmllint disable type compiler
        cursorShape: root.themeValues.Cursor === "Hand" ? Qt.PointingHandCursor : Qt.ArrowCursor // qmllint disable type compiler
    }

    background: Rectangle {
        objectName: "PART_RootBorder"
        color: root.backgroundColor
        border.color: root.borderColor
        border.width: root.borderWidth
        radius: root.cornerRadius
    }
}
