// SPDX-License-Identifier: MIT
import Tavelo.Ui
import Tavelo.Controls

// The action pill with an SVG icon: `text` is the image's address ("/Resources/add-circle.svg"),
// drawn 27 high, uniformly scaled and recoloured in the foreground colour. The image takes no
// pointer input, so a click on it reaches the button.
TransparentActionButtonBase {
    id: root
    themeKey: "TransparentActionButtonImageTheme"

    contentItem: GridPanel {
        objectName: "PART_ContentPresenter"

        ColoredSvg {
            objectName: "icon"
            path: root.text
            fill: Theme.color("ThemeForegroundColor", Theme.revision)
            stretch: ColoredSvg.Uniform
            Element.height: 27
            Element.horizontalAlignment: Element.Center
            Element.verticalAlignment: Element.Center
        }
    }
}
