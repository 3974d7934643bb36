// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Weather
import Tavelo.Views

// The PRECIPITATION page: the hourly and daily column charts (or their no-rain texts) in two
// sideways-scrolling cards, the RIGHT NOW card with the current hour's tiles beside them, and
// a no-data text in place of all three.
AsyncUserControl {
    id: root

    readonly property PrecipitationViewModel vm: root.dataContext as PrecipitationViewModel
    readonly property bool dataAvailable: root.vm ? root.vm.IsDataAvailable : false

    // One tile of the RIGHT NOW card: header, picture and value of a precipitation tile.
    component TileView: GridPanel {
        id: tileView

        property PrecipitationTile tile: null

        Element.margin: [0, 9, 0, 9]
        Element.verticalAlignment: Element.Center
        Element.minWidth: 120

        StackPanel {
            spacing: 4
            Element.horizontalAlignment: Element.Center

            TextBlock {
                objectName: tileView.objectName + "Header"
                classes: ["dp13", "lightColor"]
                text: PrecipitationPageText.tileText(tileView.tile ? tileView.tile.Header : undefined)
                Element.horizontalAlignment: Element.Center
                Element.verticalAlignment: Element.Bottom
            }
            StackPanel {
                spacing: 2

                Image {
                    objectName: tileView.objectName + "Image"
                    source: tileView.tile ? (Converters.stringToBitmap(tileView.tile.ImagePath) ?? "") : ""
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    Element.width: 28
                    Element.height: 28
                    Element.horizontalAlignment: Element.Center
                }
                TextBlock {
                    objectName: tileView.objectName + "Value"
                    classes: ["dp15", "semibold"]
                    text: PrecipitationPageText.tileText(tileView.tile ? tileView.tile.Value : undefined)
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Center
                }
            }
        }
    }

    // A chart card's body: the chart, left-aligned in a sideways scroller (bar always shown,
    // drag to scroll), or the card's text when there is nothing to draw.
    component ChartScroller: Flickable {
        id: scroller

        property bool showChart: true
        property real chartWidth: 0
        property string emptyText
        default property alias chartItem: chartSlot.data

        implicitHeight: 224
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: scroller.showChart ? Math.max(scroller.width, scroller.chartWidth + 24) : scroller.width
        contentHeight: scroller.height
        HorizontalDragScrollBehavior.enableDragScroll: true
        ScrollBar.horizontal: ScrollBar {
            objectName: scroller.objectName + "Bar"
            policy: ScrollBar.AlwaysOn
        }

        Item {
            id: chartSlot
            width: scroller.contentWidth
            height: scroller.height
        }

        TextBlock {
            objectName: scroller.objectName + "Empty"
            classes: ["dp18", "bold"]
            visible: !scroller.showChart
            text: scroller.emptyText
            textAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            width: Math.min(implicitWidth, scroller.width)
            x: (scroller.width - width) / 2
            y: (scroller.height - height) / 2
        }
    }

    GridPanel {
        anchors.fill: parent

        Border {
            classes: ["transparentPanel"]
            padding: 16
            Element.margin: [12, 6, 12, 10]

            GridPanel {
                rowDefinitions: "Auto, Auto, *"

                GridPanel {
                    GridPanel.row: 0
                    Element.height: 48

                    TextBlock {
                        objectName: "title"
                        classes: ["dp20", "bold"]
                        padding: [14, 0, 14, 0]
                        text: PrecipitationPageText.title
                        Element.horizontalAlignment: Element.Left
                        Element.verticalAlignment: Element.Center
                    }
                }

                RectangleShape {
                    GridPanel.row: 1
                    classes: ["separator"]
                    Element.margin: [14, 12, 14, 12]
                }

                GridPanel {
                    GridPanel.row: 2

                    Flickable {
                        id: page
                        objectName: "pageScroller"
                        visible: root.dataAvailable
                        clip: true
                        flickableDirection: Flickable.VerticalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        contentWidth: page.width
                        contentHeight: Math.max(page.height, cards.implicitHeight + 2)
                        ScrollBar.vertical: ScrollBar {
                            policy: ScrollBar.AsNeeded
                        }

                        GridPanel {
                            id: cards
                            x: 10
                            y: 2
                            width: Math.max(0, page.width - 26)
                            height: page.contentHeight - 2
                            rowDefinitions: "*, *"
                            columnDefinitions: "*, Auto"

                            BasePanel {
                                objectName: "hourlyCard"
                                GridPanel.row: 0
                                GridPanel.column: 0
                                title: PrecipitationPageText.hourlyTitle
                                icon: PrecipitationPageText.cardIcon
                                background: Theme.color("ThemeBasePanelBackground", Theme.revision)
                                borderBrush: Theme.brush("BasePanelBorderBrush").color
                                fill: Theme.color("ThemeForegroundColor", Theme.revision)

                                ChartScroller {
                                    objectName: "hourlyScroller"
                                    showChart: root.vm ? root.vm.ShowHourlyGraph : false
                                    chartWidth: hourlyChart.width
                                    emptyText: PrecipitationPageText.noHourlyRain

                                    ColumnChart {
                                        id: hourlyChart
                                        objectName: "hourlyChart"
                                        visible: root.vm ? root.vm.ShowHourlyGraph : false
                                        x: 12
                                        y: 12
                                        width: root.vm ? root.vm.HourlyGraphWidth : 0
                                        height: Math.max(200, (parent ? parent.height : 0) - 24)
                                        fill: PrecipitationPageText.hourlyFill
                                        stroke: PrecipitationPageText.columnStroke
                                        strokeThickness: 1
                                        columnPadding: PrecipitationPageText.columnPadding
                                        maxBarWidth: PrecipitationPageText.hourlyMaxBarWidth
                                        xInterval: PrecipitationPageText.hourlyInterval
                                        minSeparators: root.vm ? root.vm.HourlyHorizontalSeparatorCount : 0
                                        showXSeparators: true
                                        xSeparatorColor: "#66808080"
                                        ySeparatorColor: "#CCFFFFFF"
                                        labelSize: 14
                                        yTitle: root.vm ? root.vm.YAxisLabel : ""
                                        yTitleSize: 16
                                        yTitlePadding: [0, 0, 0, 20]
                                        yMinLimit: PrecipitationPageText.valueAxisMinimum
                                        yMaxLimit: root.vm ? root.vm.HourlyMaxLimit : 1
                                        yMinStep: root.vm ? root.vm.HourlyStep : 1
                                        tooltipTextSize: 14
                                        tooltipTextColor: "#CCFFFFFF"
                                    }
                                    PrecipitationChartHost {
                                        viewModel: root.vm
                                        chart: hourlyChart
                                        series: PrecipitationChartHost.Hourly
                                    }
                                }
                            }

                            BasePanel {
                                objectName: "dailyCard"
                                GridPanel.row: 1
                                GridPanel.column: 0
                                title: PrecipitationPageText.dailyTitle
                                icon: PrecipitationPageText.cardIcon
                                background: Theme.color("ThemeBasePanelBackground", Theme.revision)
                                borderBrush: Theme.brush("BasePanelBorderBrush").color
                                fill: Theme.color("ThemeForegroundColor", Theme.revision)

                                ChartScroller {
                                    objectName: "dailyScroller"
                                    showChart: root.vm ? root.vm.ShowDailyGraph : false
                                    chartWidth: dailyChart.width
                                    emptyText: PrecipitationPageText.noDailyRain

                                    ColumnChart {
                                        id: dailyChart
                                        objectName: "dailyChart"
                                        visible: root.vm ? root.vm.ShowDailyGraph : false
                                        x: 12
                                        y: 12
                                        width: root.vm ? root.vm.DailyGraphWidth : 0
                                        height: Math.max(200, (parent ? parent.height : 0) - 24)
                                        fill: PrecipitationPageText.dailyFill
                                        stroke: PrecipitationPageText.columnStroke
                                        strokeThickness: 1
                                        columnPadding: PrecipitationPageText.columnPadding
                                        maxBarWidth: PrecipitationPageText.dailyMaxBarWidth
                                        xInterval: PrecipitationPageText.dailyInterval
                                        minSeparators: root.vm ? root.vm.DailyHorizontalSeparatorCount : 0
                                        showXSeparators: true
                                        xSeparatorColor: "#66808080"
                                        ySeparatorColor: "#CCFFFFFF"
                                        labelSize: 14
                                        yTitle: root.vm ? root.vm.YAxisLabel : ""
                                        yTitleSize: 16
                                        yTitlePadding: [0, 0, 0, 20]
                                        yMinLimit: PrecipitationPageText.valueAxisMinimum
                                        yMaxLimit: root.vm ? root.vm.DailyMaxLimit : 1
                                        yMinStep: root.vm ? root.vm.DailyStep : 1
                                        tooltipTextSize: 14
                                        tooltipTextColor: "#CCFFFFFF"
                                    }
                                    PrecipitationChartHost {
                                        viewModel: root.vm
                                        chart: dailyChart
                                        series: PrecipitationChartHost.Daily
                                    }
                                }
                            }

                            BasePanel {
                                objectName: "rightNowCard"
                                GridPanel.row: 0
                                GridPanel.rowSpan: 2
                                GridPanel.column: 1
                                title: PrecipitationPageText.rightNowTitle
                                icon: PrecipitationPageText.cardIcon
                                background: Theme.color("ThemeBasePanelBackground", Theme.revision)
                                borderBrush: Theme.brush("BasePanelBorderBrush").color
                                fill: Theme.color("ThemeForegroundColor", Theme.revision)

                                StackPanel {
                                    objectName: "tiles"
                                    spacing: 6
                                    Element.verticalAlignment: Element.Top
                                    Element.horizontalAlignment: Element.Center
                                    Element.margin: [0, 12, 0, 12]

                                    Repeater {
                                        // Not a layout child itself: only the tiles it makes are stacked.
                                        visible: false
                                        model: PrecipitationPageText.tileOrder

                                        delegate: StackPanel {
                                            id: slot
                                            required property string modelData
                                            required property int index
                                            spacing: 6

                                            TileView {
                                                objectName: slot.modelData
                                                tile: root.vm ? root.vm[slot.modelData] : null
                                            }
                                            RectangleShape {
                                                objectName: "dashedSeparator"
                                                visible: slot.index === 0
                                                classes: ["dashedSeparator"]
                                                Element.margin: 6
                                                Element.width: 120
                                                Element.height: 2
                                                Element.horizontalAlignment: Element.Center
                                            }
                                        }
                                    }

                                    TextBlock {
                                        objectName: "measurementText"
                                        classes: ["dp12", "lightColor"]
                                        text: PrecipitationPageText.tileText(root.vm ? root.vm.MeasurementText : undefined)
                                        textAlignment: Text.AlignHCenter
                                        Element.horizontalAlignment: Element.Center
                                    }
                                }
                            }
                        }
                    }

                    TextBlock {
                        objectName: "noDataText"
                        classes: ["dp20", "bold"]
                        visible: !root.dataAvailable
                        text: PrecipitationPageText.noData
                        textAlignment: Text.AlignHCenter
                        Element.horizontalAlignment: Element.Center
                        Element.verticalAlignment: Element.Center
                    }
                }
            }
        }
    }
}
