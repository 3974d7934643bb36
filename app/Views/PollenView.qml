// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Qt.labs.lottieqt
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls
import Tavelo.Views

// The pollen page: today's overall risk on a badge, the tree, grass and weed groups in a
// scrolling column (or a fixed text while there is no data), and the loading animation over
// everything while the page's view model fetches.
ProportionalHeaderView {
    id: root
    objectName: "Root"

    readonly property PollenViewModel viewModel: root.dataContext as PollenViewModel
    readonly property bool isDataAvailable: root.viewModel ? root.viewModel.IsDataAvailable : false
    readonly property string overallRisk: root.viewModel ? root.viewModel.PollenDaily.OverallRisk : ""

    Border {
        objectName: "panel"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.topMargin: 6
        anchors.rightMargin: 12
        anchors.bottomMargin: 10
        classes: ["transparentPanel"]
        padding: 16

        GridPanel {
            rowDefinitions: "Auto, Auto, *"

            StackPanel {
                GridPanel.row: 0
                orientation: Element.Horizontal
                spacing: 8
                Element.minHeight: 48

                TextBlock {
                    classes: ["dp20", "bold"]
                    padding: [14, 0, 14, 0]
                    text: "Pollen Forecast"
                    Element.horizontalAlignment: Element.Left
                    Element.verticalAlignment: Element.Center
                }
                StatusIndicator {
                    objectName: "overallRisk"
                    Element.margin: [0, 4, 0, 0]
                    Element.horizontalAlignment: Element.Left
                    Element.verticalAlignment: Element.Center
                    background: Converters.pollenRiskToBrush(root.overallRisk, Theme.revision) ?? "transparent"
                    text: root.overallRisk !== "" ? root.overallRisk : "--"
                }
            }

            RectangleShape {
                GridPanel.row: 1
                classes: ["separator"]
                Element.margin: [14, 12, 14, 0]
            }

            GridPanel {
                GridPanel.row: 2

                Flickable {
                    id: scroller
                    objectName: "groups"
                    visible: root.isDataAvailable
                    clip: true
                    contentWidth: width
                    contentHeight: groups.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    VerticalMouseWheelBehavior.handleMouseWheel: true
                    VerticalDragScrollBehavior.enableDragScroll: true
                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AsNeeded
                    }

                    GridPanel {
                        id: groups
                        x: 10
                        y: 2
                        width: scroller.width - 26
                        rowDefinitions: "Auto, 8, Auto, 8, Auto"

                        PollenGroupControl {
                            objectName: "treeGroup"
                            GridPanel.row: 0
                            Element.margin: [0, 8, 0, 4]
                            pollenTypeGroup: root.viewModel ? root.viewModel.TreeGroup : null
                        }
                        PollenGroupControl {
                            objectName: "grassGroup"
                            GridPanel.row: 2
                            Element.margin: [0, 4, 0, 4]
                            pollenTypeGroup: root.viewModel ? root.viewModel.GrassGroup : null
                        }
                        PollenGroupControl {
                            objectName: "weedGroup"
                            GridPanel.row: 4
                            Element.margin: [0, 4, 0, 0]
                            pollenTypeGroup: root.viewModel ? root.viewModel.WeedGroup : null
                        }
                    }
                }

                TextBlock {
                    objectName: "noData"
                    visible: !root.isDataAvailable
                    classes: ["dp20", "bold"]
                    textAlignment: Text.AlignHCenter
                    text: "There is no Pollen Data available at this time."
                    Element.horizontalAlignment: Element.Center
                    Element.verticalAlignment: Element.Center
                }
            }
        }
    }

    // Takes every press, wheel turn and drag while shown, so the cards under it stay still.
    InputVeil {
        objectName: "loadingOverlay"
        anchors.fill: parent
        visible: root.viewModel ? root.viewModel.IsLoading : false
        color: Theme.color("ThemeOverlayColor", Theme.revision)

        // Built only while shown, so a hidden overlay costs no frames.
        Loader {
            anchors.centerIn: parent
            width: 120
            height: 120
            active: parent.visible
            sourceComponent: LottieAnimation {
                source: "qrc:/Resources/Loading.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
            }
        }
    }
}
