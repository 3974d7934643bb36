// SPDX-License-Identifier: MIT
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Weather
import Tavelo.Widgets

// The humidity tile's layout: the ring gauge with its value in the centre, and under it the
// arrow and the line comparing it with yesterday at this hour.
HumidityWidgetBase {
    id: root
    objectName: "Instance"

    readonly property HumidityWidgetViewModel vm: root.viewModel

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    Viewbox {
        id: box
        anchors.fill: parent

        GridPanel {
            rowDefinitions: "*, Auto"
            Element.minHeight: 124

            RingGauge {
                objectName: "Chart"
                GridPanel.row: 0
                startAngle: 270
                maxValue: root.vm.MaxValue
                value: root.vm.Series.Value
                label: root.vm.Series.Label
                fillColor: root.vm.Series.FillColor
                labelColor: root.vm.Series.LabelColor
                trackColor: root.vm.Series.BackgroundColor
                labelSize: 18
                ringWidth: 5
                trackWidth: 5
                Element.minWidth: 100
                Element.minHeight: 100
            }

            StackPanel {
                GridPanel.row: 1
                orientation: Element.Horizontal
                spacing: 2
                Element.horizontalAlignment: Element.Center

                ColoredSvg {
                    objectName: "compareArrow"
                    path: Converters.compareWithArrow(root.vm.CurrentHumidityComparison, root.vm.YesterdayHumidityComparison) ?? ""
                    stretch: ColoredSvg.Uniform
                    Element.height: 12
                    Element.verticalAlignment: Element.Center
                }
                TextBlock {
                    objectName: "yesterdayText"
                    classes: ["dp9", "light", "lightColor"]
                    text: root.vm.YesterdayText
                    Element.verticalAlignment: Element.Center
                }
            }
        }
    }
}
