// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tavelo.Ui
import Tavelo.Controls

// The range indicator's template: the pointer group (band label and pointer) beside a column of
// eight bars, Bar1 at the top. The sizes here and RangeIndicatorLevels' constants are one design.
RangeIndicatorBase {
    id: root

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    StackPanel {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        orientation: Element.Horizontal

        // The control sets this group's bottom margin, so nothing here binds it.
        StackPanelBase {
            objectName: "PART_Indicator"
            orientation: Element.Horizontal
            spacing: 2
            Element.verticalAlignment: Element.Bottom

            TextBlock {
                objectName: "PART_IndicatorLegend"
                classes: ["bold"]
                fontSize: 6
                Element.verticalAlignment: Element.Center
            }
            Shape {
                Element.width: 5
                Element.height: 7
                Element.verticalAlignment: Element.Center
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: root.drawnPillBrush
                    PathSvg { path: "M4.26562 3.38867L0.515625 6.41976L0.515625 0.357583L4.26562 3.38867Z" }
                }
            }
        }

        StackPanel {
            spacing: 4
            Element.margin: [4, 3.5, 0, 3.5]
            Element.verticalAlignment: Element.Center

            RectangleShape { objectName: "Bar1"; classes: ["pil"]; fill: root.drawnPillBrush }
            RectangleShape { objectName: "Bar2"; classes: ["pil"]; fill: root.drawnPillBrush }
            RectangleShape { objectName: "Bar3"; classes: ["pil"]; fill: root.drawnPillBrush }
            RectangleShape { objectName: "Bar4"; classes: ["pil"]; fill: root.drawnPillBrush }
            RectangleShape { objectName: "Bar5"; classes: ["pil"]; fill: root.drawnPillBrush }
            RectangleShape { objectName: "Bar6"; classes: ["pil"]; fill: root.drawnPillBrush }
            RectangleShape { objectName: "Bar7"; classes: ["pil"]; fill: root.drawnPillBrush }
            RectangleShape { objectName: "Bar8"; classes: ["pil"]; fill: root.drawnPillBrush }
        }
    }
}
