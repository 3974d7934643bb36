// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// The toolkit's border: background, a uniform border line and corner radius, padding, and a
// box shadow drawn from a generated nine-slice image (the software renderer draws no effects).
BorderBase {
    id: root

    property list<string> classes
    StyledElement.type: "Border"
    StyledElement.classes: root.classes
    StyledElement.pseudoClasses: hover.hovered ? ["pointerover"] : []
    readonly property StyleValueSet style: StyledElement.values

    property color background: style.Background
    property color borderBrush: style.BorderBrush
    property var borderThickness: style.BorderThickness[0]
    property real cornerRadius: style.CornerRadius
    property string boxShadow: style.BoxShadow
    readonly property boxShadowPlacement shadow: Theme.boxShadow(root.boxShadow, root.cornerRadius)

    // A render transform "scale(f)" from the styles, animated when the styles give a
    // transition ("RenderTransform <seconds> <easing>").
    scale: StyleText.scale(root.style.RenderTransform ?? "")
    readonly property styleTransition scaleTransition: StyleText.transition(root.style.Transitions ?? "", "RenderTransform")
    Behavior on scale {
        enabled: root.scaleTransition.animated
        NumberAnimation {
            duration: root.scaleTransition.duration
            // This qmllint cannot resolve an animation's easing group; the line is right.
            easing.type: root.scaleTransition.easing // qmllint disable
        }
    }

    HoverHandler {
        id: hover
        enabled: root.classes.length > 0
    }

    // The line is as wide on every side as on the left.
    borderWidth: StyleText.thickness(root.borderThickness).left

    decoration: Item {
        anchors.fill: parent

        BorderImage {
            visible: root.shadow.valid
            source: root.shadow.valid ? root.shadow.source : ""
            x: root.shadow.valid ? root.shadow.x - root.shadow.grow : 0
            y: root.shadow.valid ? root.shadow.y - root.shadow.grow : 0
            width: parent.width + (root.shadow.valid ? 2 * root.shadow.grow : 0)
            height: parent.height + (root.shadow.valid ? 2 * root.shadow.grow : 0)
            border.left: root.shadow.valid ? root.shadow.slice : 0
            border.top: root.shadow.valid ? root.shadow.slice : 0
            border.right: root.shadow.valid ? root.shadow.slice : 0
            border.bottom: root.shadow.valid ? root.shadow.slice : 0
        }

        Rectangle {
            anchors.fill: parent
            color: root.background
            radius: root.cornerRadius
            border.color: root.borderBrush
            border.width: root.borderWidth
        }
    }
}
