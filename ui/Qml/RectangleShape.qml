// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tavelo.Ui

// The toolkit's rectangle shape: fill, corner radii and a stroke that may be dashed (dash
// lengths in stroke widths, as both toolkits count them), drawn inside its bounds.
Item {
    id: root

    property list<string> classes
    StyledElement.type: "Rectangle"
    StyledElement.classes: root.classes
    readonly property var style: StyledElement.values

    property color fill: style.Fill ?? "transparent"
    property color stroke: style.Stroke ?? "transparent"
    property real strokeThickness: style.StrokeThickness ?? 0
    property var strokeDashArray: style.StrokeDashArray ?? []
    property real radiusX: style.RadiusX ?? 0

    // The stroke runs inside the bounds. A box no thicker than the stroke (the separators)
    // is drawn as one line down its middle, so the dashes of the way back do not fill the
    // gaps of the way out.
    function outline() {
        const t = strokeThickness / 2
        if (height <= strokeThickness)
            return [Qt.point(0, height / 2), Qt.point(width, height / 2)]
        if (width <= strokeThickness)
            return [Qt.point(width / 2, 0), Qt.point(width / 2, height)]
        return [Qt.point(t, t), Qt.point(width - t, t), Qt.point(width - t, height - t), Qt.point(t, height - t),
                Qt.point(t, t)]
    }

    Rectangle {
        anchors.fill: parent
        color: root.fill
        radius: root.radiusX
    }

    Shape {
        anchors.fill: parent
        visible: root.strokeThickness > 0 && root.stroke.a > 0

        ShapePath {
            strokeColor: root.stroke
            strokeWidth: root.strokeThickness
            fillColor: "transparent"
            strokeStyle: root.strokeDashArray.length > 0 ? ShapePath.DashLine : ShapePath.SolidLine
            dashPattern: root.strokeDashArray.length > 0 ? root.strokeDashArray : [1, 0]
            capStyle: ShapePath.FlatCap

            PathPolyline {
                path: root.outline()
            }
        }
    }
}
