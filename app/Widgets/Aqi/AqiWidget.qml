// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Weather
import Tavelo.Widgets

// The air-quality tile: the US AQI with its category, an info button whose flyout gives the
// category's health text, the scale bar and six pollutant readings. It has no view model: it
// binds the air-quality record in `value` directly (null while there is none, when the texts
// fall back to "0" and "Unknown").
Item {
    id: root
    objectName: "Instance"

    property var value: null

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    // The record's category texts, or the fallback without a record.
    readonly property string category: root.value ? root.value.UsAqiValue : "Unknown"
    readonly property string details: root.value ? root.value.UsAqiDetails : "Unknown"

    Viewbox {
        id: box
        anchors.fill: parent

        GridPanel {
            rowDefinitions: "Auto, Auto, 8, Auto, Auto"
            columnDefinitions: "32, *, 32"
            Element.minWidth: 140
            Element.minHeight: 140

            StackPanel {
                GridPanel.row: 0
                GridPanel.column: 0
                GridPanel.columnSpan: 2
                orientation: Element.Horizontal
                spacing: 16

                TextBlock {
                    objectName: "usAqi"
                    classes: ["dp32", "semibold"]
                    text: root.value ? (root.value.UsAqi ?? "").toString() : "0"
                    Element.margin: [2, 4, 0, 0]
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Center
                }
                TextBlock {
                    objectName: "usAqiValue"
                    classes: ["dp18", "semibold"]
                    text: root.category
                    Element.margin: [0, 6, 0, 0]
                    Element.horizontalAlignment: Element.Left
                    Element.verticalAlignment: Element.Center
                }
            }

            ButtonBase {
                id: infoButton
                objectName: "infoButton"
                GridPanel.row: 0
                GridPanel.column: 2
                Element.horizontalAlignment: Element.Right
                Element.verticalAlignment: Element.Top
                onClicked: flyout.open()

                // With the theme's padding the button asks for 40 of its 32-wide column and is
                // cut to it; the picture keeps its size, centred in what the padding leaves.
                contentItem: Item {
                    implicitWidth: 28
                    implicitHeight: 28
                    Image {
                        anchors.centerIn: parent
                        width: 28
                        height: 28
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
                            objectName: "flyoutCategory"
                            classes: ["dp12", "semibold"]
                            wrapMode: Text.Wrap
                            text: root.category
                            Element.horizontalAlignment: Element.Left
                        }
                        TextBlock {
                            objectName: "flyoutDetails"
                            classes: ["dp12"]
                            wrapMode: Text.Wrap
                            text: root.details
                            Element.margin: [0, 6, 0, 0]
                            Element.horizontalAlignment: Element.Left
                        }
                        ScriptedTextBlock {
                            objectName: "flyoutUnit"
                            classes: ["dp12", "lightColor"]
                            text: "Measured in ug/m"
                            script: "3"
                            superscript: true
                            Element.margin: [0, 6, 0, 0]
                            Element.horizontalAlignment: Element.Left
                        }
                    }
                }
            }

            AqiProgressBar {
                objectName: "scaleBar"
                GridPanel.row: 1
                GridPanel.column: 0
                GridPanel.columnSpan: 3
                value: root.value ? root.value.UsAqi : null
                Element.margin: 2
            }

            StackPanel {
                GridPanel.row: 3
                GridPanel.column: 0
                GridPanel.columnSpan: 3
                orientation: Element.Horizontal
                spacing: 10
                Element.margin: [4, 8, 4, 0]
                Element.horizontalAlignment: Element.Center
                Element.verticalAlignment: Element.Bottom

                AqiPollutantIndicator {
                    objectName: "pm25"
                    pollutantValue: root.value ? root.value.Pm25 : null
                    levelType: "Pm25Level"
                    valueFormat: "n1"
                    titleContent: ScriptedTextBlock { classes: ["smallTitle"]; fontSize: 15; text: "PM2.5" }
                }
                RectangleShape { classes: ["dashedSeparator"]; Element.width: 2 }
                AqiPollutantIndicator {
                    objectName: "pm10"
                    pollutantValue: root.value ? root.value.Pm10 : null
                    levelType: "Pm10Level"
                    valueFormat: "n1"
                    titleContent: ScriptedTextBlock { classes: ["smallTitle"]; fontSize: 15; text: "PM10" }
                }
                RectangleShape { classes: ["dashedSeparator"]; Element.width: 2 }
                AqiPollutantIndicator {
                    objectName: "so2"
                    pollutantValue: root.value ? root.value.SulphurDioxide : null
                    levelType: "SO2Level"
                    valueFormat: "n1"
                    titleContent: ScriptedTextBlock { classes: ["smallTitle"]; fontSize: 15; text: "SO"; script: "2" }
                }
            }

            StackPanel {
                GridPanel.row: 4
                GridPanel.column: 0
                GridPanel.columnSpan: 3
                orientation: Element.Horizontal
                spacing: 10
                Element.margin: [4, 8, 4, 0]
                Element.horizontalAlignment: Element.Center
                Element.verticalAlignment: Element.Bottom

                AqiPollutantIndicator {
                    objectName: "no2"
                    pollutantValue: root.value ? root.value.NitrogenDioxide : null
                    levelType: "NO2Level"
                    valueFormat: "n1"
                    titleContent: ScriptedTextBlock { classes: ["smallTitle"]; fontSize: 15; text: "NO"; script: "2" }
                }
                RectangleShape { classes: ["dashedSeparator"]; Element.width: 2 }
                AqiPollutantIndicator {
                    objectName: "o3"
                    pollutantValue: root.value ? root.value.Ozone : null
                    levelType: "OzoneLevel"
                    valueFormat: "n0"
                    titleContent: ScriptedTextBlock { classes: ["smallTitle"]; fontSize: 15; text: "O"; script: "3" }
                }
                RectangleShape { classes: ["dashedSeparator"]; Element.width: 2 }
                AqiPollutantIndicator {
                    objectName: "co"
                    pollutantValue: root.value ? root.value.CarbonMonoxide : null
                    levelType: "COLevel"
                    valueFormat: "n0"
                    titleContent: ScriptedTextBlock { classes: ["smallTitle"]; fontSize: 15; text: "CO" }
                }
            }
        }
    }
}
