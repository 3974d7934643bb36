// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls

// The action pill with a text caption ("Remove"): size 14, weight 600, centred. A layout may
// replace contentItem for other content.
TransparentActionButtonBase {
    id: root
    themeKey: "TransparentActionButtonTheme"

    // The caption is 27 high below a margin of 6, centred as a whole in the content area:
    // its text starts 3.5 below the area's top in a 40-high button.
    contentItem: TextBlock {
        objectName: "PART_ContentPresenter"
        classes: ["dp14", "semibold"]
        text: root.text
        textAlignment: Text.AlignHCenter
        padding: [0, 3.5, 0, 0]
    }
}
