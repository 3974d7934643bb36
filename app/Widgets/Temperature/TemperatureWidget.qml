// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Weather
import Tavelo.Widgets

// The temperature tile's layout: the current temperature beside the weather picture with the
// short description under it, today's high and low at the side, and a bottom row with the dew
// point, yesterday's temperature at this hour (with an arrow comparing it with now) and the
// felt temperature.
TemperatureWidgetBase {
    id: root
    objectName: "Instance"

    readonly property TemperatureWidgetViewModel vm: root.viewModel

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    // A separator stroke is as thick as the box it is drawn in.
    component VerticalSeparator: RectangleShape {
        classes: ["dashedSeparator"]
        Element.width: 2
    }

    Viewbox {
        id: box
        anchors.fill: parent

        GridPanel {
            rowDefinitions: "*, 8, Auto"

            StackPanel {
                GridPanel.row: 0
                orientation: Element.Horizontal
                spacing: 0
                Element.horizontalAlignment: Element.Center
                Element.margin: 4

                StackPanel {
                    spacing: 0
                    Element.horizontalAlignment: Element.Right

                    StackPanel {
                        orientation: Element.Horizontal
                        Element.margin: [0, 12, 0, 0]

                        TextBlock {
                            objectName: "current"
                            classes: ["bigData"]
                            text: root.vm.CurrentTemperatureText
                            Element.horizontalAlignment: Element.Right
                            Element.verticalAlignment: Element.Center
                        }

                        // The picture is drawn larger than its slot: the negative margins let it
                        // reach over the texts beside it.
                        Viewbox {
                            Element.width: 50
                            Element.maxHeight: 240
                            Element.verticalAlignment: Element.Center

                            GridPanel {
                                Item {
                                    Element.margin: [-40, 0, -40, 0]
                                }
                                Image {
                                    objectName: "weatherImage"
                                    source: Converters.weatherStatus(root.vm.CurrentForecast) ?? ""
                                    fillMode: Image.PreserveAspectFit
                                    smooth: true
                                    mipmap: true
                                    Element.verticalAlignment: Element.Center
                                }
                            }
                        }
                    }

                    TextBlock {
                        objectName: "description"
                        classes: ["dp8", "semibold"]
                        text: root.vm.CurrentForecastValue
                        Element.horizontalAlignment: Element.Right
                        Element.margin: [0, 4, 12, 0]
                    }
                }

                StackPanel {
                    spacing: 10
                    Element.horizontalAlignment: Element.Center
                    Element.margin: [24, 12, 12, 0]

                    StackPanel {
                        spacing: 2

                        TextBlock {
                            classes: ["smallTitle"]
                            fontSize: 6
                            text: "HIGH"
                            Element.horizontalAlignment: Element.Center
                        }
                        TextBlock {
                            objectName: "high"
                            classes: ["dp9", "semibold"]
                            text: root.vm.HighTempText
                            Element.horizontalAlignment: Element.Center
                            Element.verticalAlignment: Element.Center
                        }
                    }

                    RectangleShape {
                        classes: ["dashedSeparatorHorizontal"]
                        Element.height: 2
                    }

                    StackPanel {
                        spacing: 2

                        TextBlock {
                            classes: ["smallTitle"]
                            fontSize: 6
                            text: "LOW"
                            Element.horizontalAlignment: Element.Center
                        }
                        TextBlock {
                            objectName: "low"
                            classes: ["dp9", "semibold"]
                            text: root.vm.LowTempText
                            Element.horizontalAlignment: Element.Center
                            Element.verticalAlignment: Element.Center
                        }
                    }
                }
            }

            StackPanel {
                GridPanel.row: 2
                orientation: Element.Horizontal
                spacing: 10
                Element.horizontalAlignment: Element.Center
                Element.verticalAlignment: Element.Bottom
                Element.margin: 4

                StackPanel {
                    spacing: 2

                    TextBlock {
                        classes: ["smallTitle"]
                        fontSize: 6
                        text: "DEW POINT"
                        Element.horizontalAlignment: Element.Center
                    }
                    TextBlock {
                        objectName: "dewPoint"
                        classes: ["dp9", "semibold"]
                        text: root.vm.DewPointText
                        Element.horizontalAlignment: Element.Center
                        Element.verticalAlignment: Element.Center
                    }
                }

                VerticalSeparator {}

                StackPanel {
                    spacing: 2

                    TextBlock {
                        classes: ["smallTitle"]
                        fontSize: 6
                        text: "YESTERDAY"
                    }
                    StackPanel {
                        orientation: Element.Horizontal
                        spacing: 2
                        Element.horizontalAlignment: Element.Center

                        TextBlock {
                            objectName: "yesterday"
                            classes: ["dp9", "semibold"]
                            text: root.vm.YesterdayText
                            Element.verticalAlignment: Element.Center
                        }
                        ColoredSvg {
                            objectName: "yesterdayArrow"
                            path: Converters.compareWithArrow(root.vm.CurrentTemperatureComparison,
                                                              root.vm.YesterdayTemperatureComparison) ?? ""
                            stretch: ColoredSvg.Uniform
                            Element.height: 12
                            Element.verticalAlignment: Element.Center
                        }
                    }
                }

                VerticalSeparator {}

                StackPanel {
                    spacing: 2

                    TextBlock {
                        classes: ["smallTitle"]
                        fontSize: 6
                        text: "FEELS LIKE"
                        Element.horizontalAlignment: Element.Center
                    }
                    TextBlock {
                        objectName: "feelsLike"
                        classes: ["dp9", "semibold"]
                        text: root.vm.FeelsLikeText
                        Element.horizontalAlignment: Element.Center
                        Element.verticalAlignment: Element.Center
                    }
                }
            }
        }
    }
}
