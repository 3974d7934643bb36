// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls

// One column of a forecast strip, 33 wide: the hour or day, the weather picture, the chance of
// precipitation beside a rain icon, and the temperature; the current column carries the
// highlight, which reaches 1.5 beyond each side and over the column's top and bottom margins.
// Its stack panels take no style classes, so they are the bare panel (StackPanel only adds the
// classes): a strip builds dozens of columns.
GridPanel {
    id: root

    property string label
    property var imageSource
    property string precipitation
    property string temperature
    property bool isCurrent

    Element.width: 33
    Element.margin: [0, 9, 0, 9]
    Element.verticalAlignment: Element.Center

    // A plain rectangle: a strip has dozens of columns and only one highlight shows.
    Rectangle {
        objectName: "highlight"
        visible: root.isCurrent
        radius: 4
        color: Theme.color("ThemeForecastWidgetIndicatorBackgroundColor", Theme.revision)
        Element.width: 36
        Element.margin: [0, -9, 0, -9]
        Element.horizontalAlignment: Element.Center
    }

    StackPanelBase {
        spacing: 6
        Element.width: 36
        Element.horizontalAlignment: Element.Center

        StackPanelBase {
            orientation: Element.Horizontal
            Element.horizontalAlignment: Element.Center

            TextBlock {
                objectName: "columnLabel"
                classes: ["dp6", "lightColor"]
                textAlignment: Text.AlignHCenter
                text: root.label
                Element.verticalAlignment: Element.Bottom
            }
        }

        StackPanelBase {
            spacing: 2

            Image {
                objectName: "weatherImage"
                source: root.imageSource ?? ""
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                Element.width: 16
                Element.height: 16
                Element.horizontalAlignment: Element.Center
            }

            StackPanelBase {
                orientation: Element.Horizontal
                spacing: 0.5
                Element.horizontalAlignment: Element.Center
                Element.verticalAlignment: Element.Center

                ColoredSvg {
                    path: "/Resources/Panel_icons/rain.svg"
                    stretch: ColoredSvg.Uniform
                    fill: Theme.color("ThemeForegroundColor", Theme.revision)
                    Element.height: 5
                    Element.verticalAlignment: Element.Center
                }
                TextBlock {
                    objectName: "precipitation"
                    classes: ["dp6", "lightColor"]
                    text: root.precipitation
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Center
                }
            }
        }

        TextBlock {
            objectName: "temperature"
            classes: ["dp7", "semibold"]
            textAlignment: Text.AlignHCenter
            text: root.temperature
            Element.horizontalAlignment: Element.Center
        }
    }
}
