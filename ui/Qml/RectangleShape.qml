// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// The toolkit's rectangle shape: fill, corner radii and a stroke that may be dashed (dash
// lengths in stroke widths, as both toolkits count them), drawn inside its bounds as plain
// rectangles (RectangleStroke), which a scrolled viewer clips like any item.
Item {
    id: root

    property list<string> classes
    StyledElement.type: "Rectangle"
    StyledElement.classes: root.classes
    readonly property StyleValueSet style: StyledElement.values

    property color fill: style.Fill
    property color stroke: style.Stroke
    property real strokeThickness: style.StrokeThickness
    property var strokeDashArray: style.StrokeDashArray
    property real radiusX: style.RadiusX

    Rectangle {
        anchors.fill: parent
        color: root.fill
        radius: root.radiusX
    }

    RectangleStroke {
        anchors.fill: parent
        color: root.stroke
        thickness: root.strokeThickness
        dashArray: root.strokeDashArray
    }
}
