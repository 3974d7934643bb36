// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls

// The action pill for any content. Text is shown plainly, as a content presenter shows a
// text, without the caption classes; a layout gives other content as contentItem.
TransparentActionButtonBase {
    id: root
    themeKey: "TransparentActionButtonContentTheme"

    contentItem: Text {
        objectName: "PART_ContentPresenter"
        text: root.text
        color: Theme.color("ThemeForegroundColor", Theme.revision)
        font.pixelSize: 14
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
