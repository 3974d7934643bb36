// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// The toolkit's ellipse: fill and a solid stroke inside its bounds.
Item {
    id: root

    property list<string> classes
    StyledElement.type: "Ellipse"
    StyledElement.classes: root.classes
    readonly property StyleValueSet style: StyledElement.values

    property color fill: style.Fill
    property color stroke: style.Stroke
    property real strokeThickness: style.StrokeThickness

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
