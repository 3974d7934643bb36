// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tavelo.Ui

// The toolkit's rectangle shape: fill, corner radii and a stroke that may be dashed (dash
// lengths in stroke widths, as both toolkits count them), drawn inside its bounds.
Item {
    id: root

    property list<string> classes
    readonly property StyleValues style: StyleValues {
        type: "Rectangle"
        classes: root.classes
    }

    property color fill: style.values.Fill ?? "transparent"
    property color stroke: style.values.Stroke ?? "transparent"
    property real strokeThickness: style.values.StrokeThickness ?? 0
    property var strokeDashArray: style.values.StrokeDashArray ?? []
    property real radiusX: style.values.RadiusX ?? 0

    Element.width: style.values.Width ?? NaN
    Element.height: style.values.Height ?? NaN
    Element.horizontalAlignment: style.values.HorizontalAlignment ?? Element.Stretch
    Element.verticalAlignment: style.values.VerticalAlignment ?? Element.Stretch
    opacity: style.values.Opacity ?? 1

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
