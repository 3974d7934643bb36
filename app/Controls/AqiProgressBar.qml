// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tavelo.Ui
import Tavelo.Controls

// The US AQI scale 0 to 500: a strip of six category cells with a pointer above it at `value`.
// The bar is drawn 308 by 24 and scaled to the space it is given.
AqiProgressBarBase {
    id: root

    implicitWidth: box.implicitWidth
    implicitHeight: box.implicitHeight

    Viewbox {
        id: box
        anchors.fill: parent

        GridPanel {
            rowDefinitions: "*, *"

            // The pointer's track: its tip stands at pointerTip, inside the strip's span.
            Item {
                objectName: "PART_Track"
                GridPanel.row: 0
                Element.width: 308
                Element.height: 12

                Shape {
                    objectName: "PART_Pointer"
                    x: root.pointerTip - 6
                    width: 12
                    height: 12

                    ShapePath {
                        fillColor: "#FF64A2FF"
                        strokeColor: "#CC040C2B"
                        strokeWidth: 1
                        startX: 0
                        startY: 0
                        PathLine { x: 6; y: 12 }
                        PathLine { x: 12; y: 0 }
                        PathLine { x: 0; y: 0 }
                    }
                }
            }

            Item {
                objectName: "PART_Strip"
                GridPanel.row: 1
                opacity: 0.9
                Element.width: 296
                Element.height: 12
                Element.margin: [6, 0, 6, 0]

                Shape {
                    anchors.fill: parent

                    ShapePath {
                        strokeWidth: -1
                        fillColor: Theme.color("ThemeAqiGoodColor", Theme.revision)
                        PathSvg { path: root.cellPaths[0] }
                    }
                    ShapePath {
                        strokeWidth: -1
                        fillColor: Theme.color("ThemeAqiModerateColor", Theme.revision)
                        PathSvg { path: root.cellPaths[1] }
                    }
                    ShapePath {
                        strokeWidth: -1
                        fillColor: Theme.color("ThemeAqiUnhealthySensitiveColor", Theme.revision)
                        PathSvg { path: root.cellPaths[2] }
                    }
                    ShapePath {
                        strokeWidth: -1
                        fillColor: Theme.color("ThemeAqiUnhealthyColor", Theme.revision)
                        PathSvg { path: root.cellPaths[3] }
                    }
                    ShapePath {
                        strokeWidth: -1
                        fillColor: Theme.color("ThemeAqiVeryUnhealthyColor", Theme.revision)
                        PathSvg { path: root.cellPaths[4] }
                    }
                    ShapePath {
                        strokeWidth: -1
                        fillColor: Theme.color("ThemeAqiHazardousColor", Theme.revision)
                        PathSvg { path: root.cellPaths[5] }
                    }
                    // The cells' borders in one stroke: 2 inside the strip's edge, 2 across each
                    // inner edge.
                    ShapePath {
                        strokeColor: "#CC040C2B"
                        strokeWidth: 2
                        fillColor: "transparent"
                        capStyle: ShapePath.FlatCap
                        PathSvg { path: root.outlinePath }
                    }
                }
            }
        }
    }
}
