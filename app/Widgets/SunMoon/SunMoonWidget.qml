// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Widgets

// The sun-and-moon tile's layout: a 24-hour dial (midday at the top, midnight at the bottom)
// with the sun's arc on the outer ring, the moon's on the inner one and the day length in the
// middle, the sunrise and sunset times under it; while the data are not valid, the caption
// "SUN/MOON DATA UNAVAILABLE" with the status message instead.
SunMoonWidgetBase {
    id: root
    objectName: "Instance"

    readonly property SunMoonWidgetViewModel vm: root.viewModel

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    // An hour label, standing where the rings pass that hour and drawn over them: a small
    // backing in the tile's own colour, made opaque, keeps the ring strokes out of its text.
    component HourLabel: TextBlock {
        id: label
        z: 1
        classes: ["dp8", "semibold"]

        Rectangle {
            objectName: "backing"
            z: -1
            x: -2
            y: -1
            width: label.width + 4
            height: label.height + 2
            radius: 3
            visible: label.text.length > 0
            readonly property color tile: Theme.color("ThemeBasePanelBackground", Theme.revision)
            color: Qt.rgba(tile.r, tile.g, tile.b, 1)
        }
    }

    Viewbox {
        id: box
        anchors.fill: parent

        GridPanel {
            Element.width: 150
            Element.margin: [0, 4, 0, 4]

            GridPanel {
                objectName: "dataGrid"
                rowDefinitions: "*, Auto"
                visible: root.isSunMoonPointValid

                GridPanel {
                    GridPanel.row: 0
                    columnDefinitions: "Auto, 100, Auto"
                    rowDefinitions: "Auto, *, Auto"
                    Element.horizontalAlignment: Element.Center
                    Element.margin: [0, 4, 0, -8]

                    HourLabel {
                        objectName: "twelveMidday"
                        GridPanel.row: 0
                        GridPanel.column: 1
                        text: root.vm.TwelveMidday
                        Element.horizontalAlignment: Element.Center
                        Element.verticalAlignment: Element.Bottom
                    }
                    HourLabel {
                        objectName: "sixMorning"
                        GridPanel.row: 1
                        GridPanel.column: 0
                        text: root.vm.SixMorning
                        Element.horizontalAlignment: Element.Right
                        Element.verticalAlignment: Element.Center
                    }
                    TextBlock {
                        objectName: "dayLength"
                        GridPanel.row: 1
                        GridPanel.column: 1
                        classes: ["dp8"]
                        text: root.vm.DayLengthText
                        Element.horizontalAlignment: Element.Center
                        Element.verticalAlignment: Element.Center
                    }
                    HourLabel {
                        objectName: "sixAfternoon"
                        GridPanel.row: 1
                        GridPanel.column: 2
                        text: root.vm.SixAfternoon
                        Element.horizontalAlignment: Element.Left
                        Element.verticalAlignment: Element.Center
                    }
                    HourLabel {
                        objectName: "twelveMidnight"
                        GridPanel.row: 2
                        GridPanel.column: 1
                        text: root.vm.TwelveMidnight
                        Element.horizontalAlignment: Element.Center
                        Element.verticalAlignment: Element.Top
                    }

                    // The two rings: the sun's lies outside the moon's.
                    RingGauge {
                        objectName: "MoonChart"
                        GridPanel.row: 1
                        GridPanel.column: 1
                        visible: root.moonArcDrawn
                        startAngle: root.moonArcStart
                        value: root.moonArcValue
                        maxValue: 100
                        innerRadius: 20
                        ringWidth: 5
                        trackWidth: 5
                        fillColor: root.moonArcFill
                        trackColor: root.moonArcBackground
                        Element.margin: -6
                        Element.minWidth: 100
                        Element.minHeight: 100
                    }
                    RingGauge {
                        objectName: "SunChart"
                        GridPanel.row: 1
                        GridPanel.column: 1
                        visible: root.sunArcDrawn
                        startAngle: root.sunArcStart
                        value: root.sunArcValue
                        maxValue: 100
                        innerRadius: 20
                        ringWidth: 5
                        trackWidth: 5
                        fillColor: root.sunArcFill
                        trackColor: root.sunArcBackground
                        Element.margin: -16
                        Element.minWidth: 100
                        Element.minHeight: 100
                    }
                }

                StackPanel {
                    GridPanel.row: 1
                    spacing: 3
                    Element.horizontalAlignment: Element.Left
                    Element.margin: [8, 0, 0, 0]

                    TextBlock {
                        classes: ["smallTitle"]
                        text: "SUNRISE"
                        Element.horizontalAlignment: Element.Left
                    }
                    TextBlock {
                        objectName: "SunRaiseText"
                        classes: ["dp9", "semibold"]
                        text: root.vm.SunRaiseText
                    }
                }

                StackPanel {
                    GridPanel.row: 1
                    spacing: 3
                    Element.horizontalAlignment: Element.Right
                    Element.margin: [0, 0, 8, 0]

                    TextBlock {
                        classes: ["smallTitle"]
                        text: "SUNSET"
                        Element.horizontalAlignment: Element.Right
                    }
                    TextBlock {
                        objectName: "sunSet"
                        classes: ["dp9", "semibold"]
                        text: root.vm.SunSetText
                        Element.horizontalAlignment: Element.Right
                    }
                }
            }

            GridPanel {
                objectName: "unavailable"
                visible: !root.isSunMoonPointValid
                Element.margin: [8, 4, 8, 4]

                StackPanel {
                    spacing: 6
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Center

                    TextBlock {
                        classes: ["smallTitle"]
                        text: "SUN/MOON DATA UNAVAILABLE"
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
