// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// The toolkit's text block. Every look property is bound to the style classes; setting one
// in a layout replaces that binding, as a local value outranks every style.
Item {
    id: root

    property list<string> classes
    property string text
    StyledElement.type: "TextBlock"
    StyledElement.classes: root.classes
    readonly property StyleValueSet style: StyledElement.values

    property real fontSize: style.HasFontSize ? style.FontSize : 8
    property color foreground: style.Foreground
    property string fontFamily: style.FontFamily
    property int fontWeight: style.HasFontWeight ? style.FontWeight : Font.Normal
    property var padding: style.Padding
    property DropShadowEffect effect: style.Effect
    property int wrapMode: Text.NoWrap
    property int textAlignment: Text.AlignLeft
    // The toolkit's text trimming: Text.ElideRight ends a line too long for the block with an
    // ellipsis; the block still asks for the whole text's width.
    property int elide: Text.ElideNone
    // Extra pixels between lines, above the font's own line height.
    property real lineSpacing: 0

    readonly property bool shadowed: root.effect !== null && root.effect !== undefined && root.text.length > 0

    // A wrapping text reports its natural width and the height of its lines at the width
    // its panel gives it, so the panel measures it again once it has been arranged.
    implicitWidth: label.implicitWidth + root.padding[0] + root.padding[2]
    implicitHeight: label.implicitHeight + root.padding[1] + root.padding[3]

    // The one place where a text drop shadow is approximated. The software renderer draws no
    // layer effects (text under one vanishes there), so the blurred shadow becomes one faint
    // copy of the text at the shadow's offset, under the text. Every default text carries the
    // shadow, and each further copy costs a whole text's drawing per frame (four copies doubled
    // the frame time of a screen of moving texts), so it stays one. It is a plain sibling of the
    // text, without an item or a component of its own: a page holds hundreds of text blocks.
    Text {
        x: label.x + (root.shadowed ? root.effect.offsetX : 0)
        y: label.y + (root.shadowed ? root.effect.offsetY : 0)
        width: label.width
        height: label.height
        visible: root.shadowed
        text: root.shadowed ? label.text : ""
        font: label.font
        wrapMode: label.wrapMode
        elide: label.elide
        lineHeightMode: label.lineHeightMode
        lineHeight: label.lineHeight
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
        color: root.shadowed ? root.effect.color : "transparent"
        opacity: root.shadowed ? root.effect.opacity * 0.6 : 0
    }

    Text {
        id: label
        x: root.padding[0]
        y: root.padding[1]
        width: Math.max(0, root.width - root.padding[0] - root.padding[2])
        height: Math.max(0, root.height - root.padding[1] - root.padding[3])
        text: root.text
        color: root.foreground
        font.family: root.fontFamily
        font.pixelSize: Math.max(1, Math.round(root.fontSize))
        font.weight: root.fontWeight
        wrapMode: root.wrapMode
        elide: root.elide
        lineHeightMode: root.lineSpacing > 0 ? Text.FixedHeight : Text.ProportionalHeight
        // The font's own line height comes from C++, so the many texts without extra spacing
        // carry no metrics object.
        lineHeight: root.lineSpacing > 0 ? Theme.fontHeight(label.font) + root.lineSpacing : 1.0
        horizontalAlignment: root.textAlignment
        verticalAlignment: Text.AlignTop
    }
}
