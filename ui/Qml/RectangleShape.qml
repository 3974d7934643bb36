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

    Rectangle {
        anchors.fill: parent
        color: root.fill
        radius: root.radiusX
    }

    Shape {
        anchors.fill: parent
        visible: root.strokeThickness > 0 && root.stroke.a > 0

        ShapePath {
            id: outline
            readonly property real inset: root.strokeThickness / 2
            strokeColor: root.stroke
            strokeWidth: root.strokeThickness
            fillColor: "transparent"
            strokeStyle: root.strokeDashArray.length > 0 ? ShapePath.DashLine : ShapePath.SolidLine
            dashPattern: root.strokeDashArray.length > 0 ? root.strokeDashArray : [1, 0]
            capStyle: ShapePath.FlatCap
            startX: inset
            startY: inset
            PathLine { x: root.width - outline.inset; y: outline.inset }
            PathLine { x: root.width - outline.inset; y: root.height - outline.inset }
            PathLine { x: outline.inset; y: root.height - outline.inset }
            PathLine { x: outline.inset; y: outline.inset }
        }
    }
}
