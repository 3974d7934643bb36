// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Widgets

// The moon tile's layout: the phase name over its picture, the illumination and the golden
// hour beside it, moonrise and moonset under it; while the day's data are not valid, the
// caption "MOON DATA UNAVAILABLE" with the status message instead.
MoonWidgetBase {
    id: root
    objectName: "Instance"

    readonly property MoonWidgetViewModel vm: root.viewModel

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    Viewbox {
        id: box
        anchors.fill: parent

        GridPanel {
            Element.width: 156
            Element.margin: [0, 4, 0, 4]

            GridPanel {
                objectName: "dataView"
                rowDefinitions: "*, Auto"
                visible: root.isSunMoonPointValid

                GridPanel {
                    GridPanel.row: 0
                    columnDefinitions: "Auto, *"
                    Element.margin: [0, 4, 0, 4]

                    Viewbox {
                        GridPanel.column: 0

                        StackPanel {
                            spacing: 4
                            Element.margin: [8, 2, 0, 2]

                            TextBlock {
                                objectName: "phaseName"
                                classes: ["dp9", "semibold"]
                                text: root.vm.MoonPhaseValue
                                Element.horizontalAlignment: Element.Center
                                Element.verticalAlignment: Element.Center
                            }
                            GridPanel {
                                Element.height: 78

                                Image {
                                    objectName: "phaseImage"
                                    source: Converters.stringToBitmap(root.vm.MoonImageRelativePath) ?? ""
                                    fillMode: Image.PreserveAspectFit
                                    smooth: true
                                    mipmap: true
                                    Element.width: 78
                                    Element.height: 78
                                    Element.horizontalAlignment: Element.Center
                                    Element.verticalAlignment: Element.Center
                                }
                            }
                        }
                    }

                    StackPanel {
                        GridPanel.column: 1
                        spacing: 10
                        Element.horizontalAlignment: Element.Right
                        Element.margin: [0, 14, 8, 0]

                        StackPanel {
                            spacing: 2
                            Element.horizontalAlignment: Element.Right

                            TextBlock {
                                classes: ["smallTitle"]
                                fontSize: 6
                                text: "ILLUM"
                                Element.horizontalAlignment: Element.Right
                            }
                            TextBlock {
                                objectName: "illumination"
                                classes: ["dp9", "semibold"]
                                text: root.vm.MoonIlluminationText
                                Element.horizontalAlignment: Element.Center
                                Element.verticalAlignment: Element.Center
                            }
                        }
                        RectangleShape {
                            classes: ["dashedSeparatorHorizontal"]
                            Element.height: 2
                            Element.margin: [8, 0, 0, 0]
                        }
                        StackPanel {
                            spacing: 2
                            Element.horizontalAlignment: Element.Right

                            TextBlock {
                                classes: ["smallTitle"]
                                fontSize: 6
                                text: "GOLDEN"
                                Element.horizontalAlignment: Element.Right
                            }
                            TextBlock {
                                objectName: "goldenHour"
                                classes: ["dp9", "semibold"]
                                text: root.vm.GoldenHourText
                                Element.horizontalAlignment: Element.Center
                                Element.verticalAlignment: Element.Center
                            }
                        }
                        RectangleShape {
                            classes: ["dashedSeparatorHorizontal"]
                            Element.height: 2
                            Element.margin: [8, 0, 0, 0]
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
                        text: "MOONRISE"
                        Element.horizontalAlignment: Element.Left
                    }
                    TextBlock {
                        objectName: "moonrise"
                        classes: ["dp9", "semibold"]
                        text: root.vm.MoonRaiseText
                    }
                }

                StackPanel {
                    GridPanel.row: 1
                    spacing: 3
                    Element.horizontalAlignment: Element.Right
                    Element.margin: [0, 0, 8, 0]

                    TextBlock {
                        classes: ["smallTitle"]
                        text: "MOONSET"
                        Element.horizontalAlignment: Element.Right
                    }
                    TextBlock {
                        objectName: "moonset"
                        classes: ["dp9", "semibold"]
                        text: root.vm.MoonSetText
                        Element.horizontalAlignment: Element.Right
                    }
                }
            }

            // The unavailable view, in the same cell.
            GridPanel {
                objectName: "unavailableView"
                visible: !root.isSunMoonPointValid
                Element.margin: [8, 4, 8, 4]

                StackPanel {
                    spacing: 6
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Center

                    TextBlock {
                        classes: ["smallTitle"]
                        text: "MOON DATA UNAVAILABLE"
                        Element.horizontalAlignment: Element.Center
                    }
                    TextBlock {
                        objectName: "statusMessage"
                        classes: ["dp8", "semibold"]
                        textAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.sunMoonStatusMessage
                    }
                }
            }
        }
    }
}
