// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls

// A dashboard tile's frame: a rounded, shadowed border with a header row (recoloured icon and
// title), a separator across the whole inner width, and the tile's content below.
GridPanel {
    id: root

    property string title
    property string icon
    // The header row's height; null lets the header take its content's height.
    property var headerHeight: null
    property color fill: "#00000000"
    property color background: "transparent"
    property color borderBrush: "transparent"
    default property alias content: presenter.data

    Border {
        objectName: "frame"
        background: root.background
        borderBrush: root.borderBrush
        borderThickness: 2
        boxShadow: "0 0 8 0 #26000000"
        cornerRadius: 12
        padding: 10
        Element.margin: 4

        GridPanel {
            rowDefinitions: "Auto, *"

            GridPanel {
                objectName: "header"
                GridPanel.row: 0
                Element.height: root.headerHeight === null || root.headerHeight === undefined ? NaN : root.headerHeight
                Element.margin: [0, 0, 0, 10]

                GridPanel {
                    Element.horizontalAlignment: Element.Left
                    Element.verticalAlignment: Element.Center

                    StackPanel {
                        orientation: Element.Horizontal
                        spacing: 6

                        ColoredSvg {
                            objectName: "icon"
                            path: root.icon
                            fill: root.fill
                            stretch: ColoredSvg.Uniform
                            Element.height: 12
                            Element.verticalAlignment: Element.Center
                        }
                        TextBlock {
                            objectName: "title"
                            classes: ["semibold", "dp11"]
                            text: root.title
                            Element.horizontalAlignment: Element.Left
                            Element.verticalAlignment: Element.Center
                        }
                    }
                }
            }

            Rectangle {
                objectName: "separator"
                GridPanel.row: 0
                color: Theme.color("ThemeBasePanelSeparatorColor", Theme.revision)
                Element.height: 2
                Element.horizontalAlignment: Element.Stretch
                Element.margin: [-10, 0, -10, 0]
                Element.verticalAlignment: Element.Bottom
            }

            GridPanel {
                id: presenter
                objectName: "PART_ContentPresenter"
                GridPanel.row: 1
            }
        }
    }
}
