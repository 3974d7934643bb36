// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Weather
import Tavelo.Widgets

// The pressure tile's layout: the range indicator beside the current pressure (hPa, then the
// chosen unit), an info button whose flyout explains the band, and the hours before and after
// with arrows comparing them with the current one.
PressureWidgetBase {
    id: root
    objectName: "Instance"

    readonly property PressureWidgetViewModel vm: root.viewModel

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    Viewbox {
        id: box
        anchors.fill: parent

        GridPanel {
            rowDefinitions: "*, Auto"
            Element.width: 160

            GridPanel {
                GridPanel.row: 0
                columnDefinitions: "0.4*, 0.2*, 0.4*"
                Element.margin: [0, 8, 0, 0]
                Element.horizontalAlignment: Element.Center

                GridPanel {
                    GridPanel.column: 0
                    Element.width: 64

                    RangeIndicator {
                        objectName: "indicator"
                        ranges: root.vm.Ranges
                        maxValue: 1090
                        minValue: 865
                        pillBrush: Theme.color("ThemeSunFillColor", Theme.revision)
                        value: root.vm.IndicatorValue
                        Element.horizontalAlignment: Element.Right
                        Element.verticalAlignment: Element.Center
                    }
                }

                RectangleShape {
                    GridPanel.column: 1
                    classes: ["dashedSeparator"]
                    Element.height: 90
                    Element.width: 2
                    Element.margin: [16, 0, 16, 0]
                    Element.verticalAlignment: Element.Center
                }

                ButtonBase {
                    id: infoButton
                    objectName: "infoButton"
                    GridPanel.column: 2
                    Element.horizontalAlignment: Element.Right
                    Element.verticalAlignment: Element.Top
                    leftPadding: 0
                    topPadding: 0
                    rightPadding: 0
                    bottomPadding: 0
                    onClicked: flyout.open()

                    contentItem: Item {
                        implicitWidth: 16
                        implicitHeight: 16
                        Image {
                            anchors.fill: parent
                            source: "qrc:/Resources/info.png"
                            smooth: true
                            mipmap: true
                        }
                    }

                    Flyout {
                        id: flyout
                        objectName: "infoFlyout"
                        anchor: infoButton
                        margins: 8 // kept inside the window

                        StackPanel {
                            width: Math.min(300, implicitWidth)
                            Element.margin: 4
                            Element.maxWidth: 300

                            TextBlock {
                                objectName: "statusText"
                                classes: ["dp12", "semibold"]
                                wrapMode: Text.Wrap
                                text: root.vm.CurrentStatusText
                            }
                            TextBlock {
                                objectName: "statusDescription"
                                classes: ["dp12"]
                                wrapMode: Text.Wrap
                                text: root.vm.CurrentStatusDescriptionText
                                Element.margin: [0, 6, 0, 0]
                            }
                        }
                    }
                }

                GridPanel {
                    GridPanel.column: 2
                    Element.width: 64
                    Element.horizontalAlignment: Element.Left

                    StackPanel {
                        Element.horizontalAlignment: Element.Left
                        Element.verticalAlignment: Element.Center

                        TextBlock {
                            objectName: "currentValue"
                            classes: ["dp14"]
                            text: root.vm.CurrentValueText
                            Element.horizontalAlignment: Element.Center
                            Element.verticalAlignment: Element.Bottom
                        }
                        TextBlock {
                            objectName: "currentPreference"
                            classes: ["dp9", "lightColor"]
                            text: root.vm.CurrentPreferenceText
                            Element.horizontalAlignment: Element.Center
                            Element.verticalAlignment: Element.Bottom
                        }
                    }
                }
            }

            StackPanel {
                GridPanel.row: 1
                spacing: 3
                Element.horizontalAlignment: Element.Left
                Element.margin: [12, 0, 0, 0]

                TextBlock {
                    classes: ["smallTitle"]
                    fontSize: 7
                    text: "LAST HOUR "
                    Element.horizontalAlignment: Element.Left
                }
                StackPanel {
                    orientation: Element.Horizontal
                    spacing: 2
                    Element.horizontalAlignment: Element.Left

                    TextBlock {
                        objectName: "previousHour"
                        classes: ["dp10", "semibold"]
                        text: root.vm.PreviousHourText
                        Element.horizontalAlignment: Element.Right
                    }
                    ColoredSvg {
                        objectName: "previousArrow"
                        path: Converters.compareWithArrow(root.vm.CurrentValue, root.vm.PreviousValue) ?? ""
                        stretch: ColoredSvg.Uniform
                        Element.height: 12
                        Element.verticalAlignment: Element.Center
                    }
                }
            }

            StackPanel {
                GridPanel.row: 1
                spacing: 3
                Element.horizontalAlignment: Element.Right
                Element.margin: [0, 0, 12, 0]

                TextBlock {
                    classes: ["smallTitle"]
                    fontSize: 7
                    text: "NEXT HOUR "
                    Element.horizontalAlignment: Element.Right
                }
                StackPanel {
                    orientation: Element.Horizontal
                    spacing: 2
                    Element.horizontalAlignment: Element.Right

                    TextBlock {
                        objectName: "nextHour"
                        classes: ["dp10", "semibold"]
                        text: root.vm.NextHourText
                        Element.horizontalAlignment: Element.Right
                    }
                    ColoredSvg {
                        objectName: "nextArrow"
                        path: Converters.compareWithArrow(root.vm.CurrentValue, root.vm.NextValue) ?? ""
                        stretch: ColoredSvg.Uniform
                        Element.height: 12
                        Element.verticalAlignment: Element.Center
                    }
                }
            }
        }
    }
}
