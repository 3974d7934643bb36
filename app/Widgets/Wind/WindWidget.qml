// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Widgets

// The wind tile's layout: a compass dial (the letters around a dashed outer ring and a solid
// inner ring) with the speed and its unit in the middle and the arrowhead on a circle inside,
// the direction under "FROM" at the lower left and the gust under "GUST" at the lower right.
WindWidgetBase {
    id: root
    objectName: "Instance"

    readonly property WindWidgetViewModel vm: root.viewModel

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight
    indicatorCanvas: canvas
    windIndicator: arrow

    Viewbox {
        id: box
        anchors.fill: parent

        GridPanel {
            rowDefinitions: "*, Auto"
            Element.width: 172
            Element.margin: [0, 4, 0, 4]

            // The negative bottom margin lets the dial reach into the row of the two stacks.
            GridPanel {
                GridPanel.row: 0
                columnDefinitions: "Auto, *, Auto"
                rowDefinitions: "Auto, 110, Auto"
                Element.horizontalAlignment: Element.Center
                Element.margin: [0, 0, 0, -16]

                TextBlock {
                    GridPanel.row: 0
                    GridPanel.column: 1
                    classes: ["dp11", "semibold"]
                    text: "N"
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Bottom
                    Element.margin: [0, 0, 0, 4]
                }
                TextBlock {
                    GridPanel.row: 1
                    GridPanel.column: 0
                    classes: ["dp11", "semibold"]
                    text: "W"
                    Element.horizontalAlignment: Element.Right
                    Element.verticalAlignment: Element.Center
                }
                TextBlock {
                    GridPanel.row: 1
                    GridPanel.column: 2
                    classes: ["dp11", "semibold"]
                    text: "E"
                    Element.horizontalAlignment: Element.Left
                    Element.verticalAlignment: Element.Center
                }
                TextBlock {
                    GridPanel.row: 2
                    GridPanel.column: 1
                    classes: ["dp11", "semibold"]
                    text: "S"
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Top
                    Element.margin: [0, 4, 0, 0]
                }

                // The outer ring: a circle of radius 55 drawn as two arcs, dashed.
                Shape {
                    GridPanel.row: 1
                    GridPanel.column: 1
                    Element.width: 110
                    Element.height: 110
                    Element.margin: 6
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Center

                    ShapePath {
                        strokeColor: Theme.color("ThemeWindChartOuterEllipseStrokeColor", Theme.revision)
                        strokeWidth: 4
                        fillColor: "transparent"
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [0.8, 0.8]
                        capStyle: ShapePath.FlatCap

                        PathSvg {
                            path: "M 0,55 A 55,55 0 1 1 110,55 A 55,55 0 1 1 0,55"
                        }
                    }
                }

                Ellipse {
                    GridPanel.row: 1
                    GridPanel.column: 1
                    stroke: Theme.color("ThemeWindChartInnerEllipseStrokeColor", Theme.revision)
                    strokeThickness: 4
                    Element.width: 96
                    Element.height: 96
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Center
                }

                // The arrowhead's canvas fills the dial's cell; the tile's item places the arrowhead.
                Item {
                    id: canvas
                    objectName: "WindIndicatorCanvas"
                    GridPanel.row: 1
                    GridPanel.column: 1

                    ColoredSvg {
                        id: arrow
                        objectName: "WindIndicator"
                        path: "/Resources/wind-indicator.svg"
                        stretch: ColoredSvg.Uniform
                        width: 13
                        height: 13
                        visible: false
                    }
                }

                GridPanel {
                    GridPanel.row: 1
                    GridPanel.column: 1

                    TextBlock {
                        objectName: "noData"
                        classes: ["bold"]
                        fontSize: 15
                        text: "No Data"
                        visible: root.vm.InvalidDataBlockIsVisible
                        Element.horizontalAlignment: Element.Center
                        Element.verticalAlignment: Element.Center
                    }

                    StackPanel {
                        objectName: "ValidDataDisplay"
                        visible: root.vm.ValidDataIsVisible
                        Element.horizontalAlignment: Element.Center
                        Element.verticalAlignment: Element.Center

                        TextBlock {
                            objectName: "speed"
                            classes: ["dp22"]
                            text: root.vm.WindSpeedText
                            Element.horizontalAlignment: Element.Center
                        }
                        TextBlock {
                            objectName: "speedUnit"
                            classes: ["dp11", "lightColor"]
                            text: root.vm.WindSpeedUnitText
                            Element.horizontalAlignment: Element.Center
                        }
                    }
                }
            }

            StackPanel {
                GridPanel.row: 1
                spacing: 3
                Element.horizontalAlignment: Element.Left
                Element.margin: [8, 0, 0, 0]

                TextBlock {
                    classes: ["smallTitle"]
                    fontSize: 8
                    text: "FROM"
                    Element.horizontalAlignment: Element.Left
                }
                TextBlock {
                    objectName: "direction"
                    classes: ["dp10", "semibold"]
                    text: root.vm.WindDirectionText
                }
            }

            StackPanel {
                GridPanel.row: 1
                spacing: 3
                Element.horizontalAlignment: Element.Right
                Element.margin: [0, 0, 8, 0]

                TextBlock {
                    classes: ["smallTitle"]
                    fontSize: 8
                    text: "GUST"
                    Element.horizontalAlignment: Element.Right
                }
                TextBlock {
                    objectName: "gust"
                    classes: ["dp10", "semibold"]
                    text: root.vm.WindGustText
                    Element.horizontalAlignment: Element.Right
                }
            }
        }
    }
}
