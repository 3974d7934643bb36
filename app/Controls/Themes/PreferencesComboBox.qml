// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Tavelo.Ui

// The preferences' combo box: a rounded fill with the selected value (size 16) on the left and
// a down chevron centred in a 24-wide column on the right. The drop-down opens below, left
// edges aligned, at least as wide as the box, in the menu colours; its items are at least 56
// high and take the pointer-over colours when hovered or selected and the pressed colours
// while pressed. Values are shown by their text form.
T.ComboBox {
    id: root

    readonly property StyleValueSet themeValues: theme.values
    ControlThemeValues { id: theme; theme: "PreferencesComboBox" }

    property color backgroundColor: root.themeValues.Background
    property color foregroundColor: root.themeValues.Foreground
    property real cornerRadius: root.themeValues.CornerRadius
    property real fontSize: root.themeValues.HasFontSize ? root.themeValues.FontSize : 16
    readonly property list<real> boxPadding: root.themeValues.Padding
    readonly property real minimumWidth: root.themeValues.MinWidth
    readonly property real chevronColumnWidth: 24

    leftPadding: boxPadding[0]
    topPadding: boxPadding[1]
    rightPadding: boxPadding[2] + chevronColumnWidth
    bottomPadding: boxPadding[3]
    hoverEnabled: true
    font.pixelSize: root.fontSize
    implicitWidth: Math.max(root.minimumWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight)
    Element.minWidth: root.minimumWidth

    // This qmllint does not know the mouse area's button and cursor types; the lines are right.
    MouseArea {
        objectName: "cursor"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton // qmllint disable type compiler
        cursorShape: root.themeValues.Cursor === "Hand" ? Qt.PointingHandCursor : Qt.ArrowCursor // qmllint disable type compiler
    }

    background: Rectangle {
        objectName: "border"
        color: root.backgroundColor
        radius: root.cornerRadius
    }

    // The selection template.
    contentItem: Text {
        objectName: "PART_ContentPresenter"
        text: root.displayText
        font.pixelSize: 16
        leftPadding: 6
        rightPadding: 6
        color: Theme.color("ThemeForegroundColor", Theme.revision)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Shape {
        objectName: "chevron"
        x: root.width - root.boxPadding[2] - root.chevronColumnWidth + (root.chevronColumnWidth - width) / 2
        y: (root.height - height) / 2
        width: 8
        height: 4
        ShapePath {
            strokeColor: root.foregroundColor
            strokeWidth: 2
            fillColor: "transparent"
            PathSvg { path: "M 0 0 L 4 4 L 8 0" }
        }
    }

    delegate: T.ItemDelegate {
        id: item
        required property var modelData
        required property int index
        // Qt 6.4's compiler lacks block-scoped declarations; this binding stays interpreted.
        readonly property list<string> pseudoClasses: { // qmllint disable compiler
            const states = []
            if (item.hovered)
                states.push("pointerover")
            if (item.down)
                states.push("pressed")
            if (root.currentIndex === item.index)
                states.push("selected")
            return states
        }
        ControlThemeValues { id: itemState; theme: "PreferencesComboBoxItem"; pseudoClasses: item.pseudoClasses }
        readonly property list<real> itemPadding: itemState.values.Padding

        objectName: "item" + index
        width: ListView.view ? ListView.view.width : implicitWidth
        hoverEnabled: true
        leftPadding: itemPadding[0]
        topPadding: itemPadding[1]
        rightPadding: itemPadding[2]
        bottomPadding: itemPadding[3]
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: Math.max(itemState.values.MinHeight, implicitContentHeight + topPadding + bottomPadding)

        background: Rectangle {
            objectName: "itemBackground"
            color: itemState.values.Background
        }
        // The item text template keeps its own colour in every state.
        contentItem: Text {
            text: String(item.modelData)
            font.pixelSize: root.fontSize
            color: Theme.color("ThemeForegroundColor", Theme.revision)
            verticalAlignment: Text.AlignVCenter
        }
    }

    popup: T.Popup {
        objectName: "PART_Popup"
        y: root.height
        x: 0
        width: root.width
        // Values the desktop toolkit's menu theme would give, chosen to match the look.
        padding: 2
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        // Qt 6.4's compiler lacks the bitwise or; this binding stays interpreted.
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside // qmllint disable compiler

        background: Rectangle {
            color: Theme.color("MenuFlyoutPresenterBackground", Theme.revision)
            border.color: Theme.color("MenuFlyoutPresenterBorderBrush", Theme.revision)
            border.width: 1
            radius: 4
        }
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            // This qmllint does not know the instance model's type; the line is right.
            model: root.popup.visible ? root.delegateModel : null // qmllint disable type compiler
            currentIndex: root.highlightedIndex
        }
    }
}
