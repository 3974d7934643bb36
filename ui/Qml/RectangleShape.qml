// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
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
    readonly property StyleValueSet style: StyledElement.values

    property color fill: style.Fill
    property color stroke: style.Stroke
    property real strokeThickness: style.StrokeThickness
    property var strokeDashArray: style.StrokeDashArray
    property real radiusX: style.RadiusX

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

    // A dashed line is drawn as plain rectangles: items are clipped by a scrolled viewer, while
    // the software renderer draws a shape over its clipping ancestors.
    readonly property bool dashedLine: root.strokeThickness > 0 && root.strokeDashArray.length > 0
                                       && (root.height <= root.strokeThickness || root.width <= root.strokeThickness)

    // The dashes along the line as [start, length] pairs, in pixels (at most 4096).
    function dashes() {
        const t = strokeThickness
        const pattern = strokeDashArray.length % 2 === 0 ? strokeDashArray : strokeDashArray.concat(strokeDashArray)
        const length = height <= t ? width : height
        const period = pattern.reduce((sum, value) => sum + Math.max(0, value), 0) * t
        const result = []
        if (!(period > 0) || !(length > 0))
            return result
        for (let at = 0, i = 0; at < length && result.length < 4096; i = (i + 2) % pattern.length) {
            const dash = Math.max(0, pattern[i]) * t
            if (dash > 0)
                result.push([at, Math.min(dash, length - at)])
            at += dash + Math.max(0, pattern[i + 1]) * t
        }
        return result
    }

    Repeater {
        model: root.dashedLine && root.stroke.a > 0 ? root.dashes() : []
        delegate: Rectangle {
            id: dash
            required property var modelData
            readonly property bool across: root.height <= root.strokeThickness
            color: root.stroke
            x: dash.across ? dash.modelData[0] : (root.width - root.strokeThickness) / 2
            y: dash.across ? (root.height - root.strokeThickness) / 2 : dash.modelData[0]
            width: dash.across ? dash.modelData[1] : root.strokeThickness
            height: dash.across ? root.strokeThickness : dash.modelData[1]
        }
    }

    Shape {
        anchors.fill: parent
        visible: !root.dashedLine && root.strokeThickness > 0 && root.stroke.a > 0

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
