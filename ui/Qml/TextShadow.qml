// SPDX-License-Identifier: MIT
import QtQuick

// The one place where a text drop shadow is approximated. The software renderer draws no
// layer effects (text under one vanishes there), so the blurred shadow becomes one faint copy
// of the text at the shadow's offset, under the text. Every default text carries the shadow,
// and each further copy costs a whole text's drawing per frame (four copies doubled the frame
// time of a screen of moving texts), so it stays one.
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

    Text {
        x: root.active ? root.effect.offsetX : 0
        y: root.active ? root.effect.offsetY : 0
        width: root.target.width
        height: root.target.height
        text: root.active ? root.target.text : ""
        font: root.target.font
        wrapMode: root.target.wrapMode
        lineHeightMode: root.target.lineHeightMode
        lineHeight: root.target.lineHeight
        horizontalAlignment: root.target.horizontalAlignment
        verticalAlignment: root.target.verticalAlignment
        color: root.active ? root.effect.color : "transparent"
        opacity: root.active ? root.effect.opacity * 0.6 : 0
    }
}
