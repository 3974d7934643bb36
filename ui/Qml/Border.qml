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
    scale: {
        const match = /^scale\(([-0-9.]+)\)$/.exec(style.RenderTransform ?? "")
        return match ? Number(match[1]) : 1
    }
    Behavior on scale {
        enabled: (root.style.Transitions ?? "").startsWith("RenderTransform")
        NumberAnimation {
            duration: 1000 * Number((root.style.Transitions ?? "RenderTransform 0").split(" ")[1])
            // This qmllint cannot resolve an animation's easing group; the line is right.
            easing.type: Easing.InOutCirc // qmllint disable
        }
    }

    HoverHandler {
        id: hover
        enabled: root.classes.length > 0
    }

    borderWidth: Array.isArray(borderThickness) ? borderThickness[0] : borderThickness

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
