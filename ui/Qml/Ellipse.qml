// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// The toolkit's ellipse: fill and a solid stroke inside its bounds.
Item {
    id: root

    property list<string> classes
    readonly property StyleValues style: StyleValues {
        type: "Ellipse"
        classes: root.classes
    }

    property color fill: style.values.Fill ?? "transparent"
    property color stroke: style.values.Stroke ?? "transparent"
    property real strokeThickness: style.values.StrokeThickness ?? 0

    Element.width: style.values.Width ?? NaN
    Element.height: style.values.Height ?? NaN
    Element.horizontalAlignment: style.values.HorizontalAlignment ?? Element.Stretch
    Element.verticalAlignment: style.values.VerticalAlignment ?? Element.Stretch
    opacity: style.values.Opacity ?? 1

    Rectangle {
        // Stays round for a square box; an oblong box gets a rounded rectangle, close enough
        // for the dots and rings the layouts draw.
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: root.fill
        border.color: root.stroke
        border.width: root.strokeThickness
    }
}
