// SPDX-License-Identifier: MIT
// Delegates reach the ids of this file only (what lets qmllint check them).
pragma ComponentBehavior: Bound
import QtQuick

// The one place where a text drop shadow is approximated. The software renderer draws no
// layer effects (text under one vanishes there), so the blurred shadow becomes four faint
// copies of the text, one pixel around it, under the text.
Item {
    id: root

    required property Text target
    property var effect: null
    readonly property bool active: effect !== null && effect !== undefined && target.text.length > 0

    x: target.x
    y: target.y
    width: target.width
    height: target.height
    visible: active

    Repeater {
        model: root.active ? [[-1, 0], [1, 0], [0, -1], [0, 1]] : []
        delegate: Text {
            required property var modelData
            x: root.effect.offsetX + modelData[0]
            y: root.effect.offsetY + modelData[1]
            width: root.target.width
            height: root.target.height
            text: root.target.text
            font: root.target.font
            wrapMode: root.target.wrapMode
            horizontalAlignment: root.target.horizontalAlignment
            verticalAlignment: root.target.verticalAlignment
            color: root.effect.color
            opacity: root.effect.opacity * 0.35
        }
    }
}
