// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// A text of two runs, the second (`script`, `scriptSize` high) set as a subscript or, with
// `superscript`, as a superscript of the first: "SO" and "2", "ug/m" and "3". The first run takes
// the style classes; `fontSize` (when above 0) replaces their size.
Item {
    id: root

    property list<string> classes
    property real fontSize: 0
    property string text
    property string script
    property real scriptSize: 10
    property bool superscript: false

    // Baselines: the script's lies a fifth of the first run's size below the first run's, or
    // four tenths above it.
    readonly property real scriptBaseline: mainMetrics.ascent
                                           + (root.superscript ? -0.4 : 0.2) * mainRun.fontSize
    readonly property real scriptTop: root.scriptBaseline - scriptMetrics.ascent
    readonly property real lift: Math.max(0, -root.scriptTop)

    implicitWidth: mainRun.implicitWidth + (root.script.length > 0 ? scriptRun.implicitWidth : 0)
    implicitHeight: root.script.length > 0
                    ? Math.max(root.lift + mainRun.implicitHeight, root.lift + root.scriptTop + scriptRun.implicitHeight)
                    : mainRun.implicitHeight

    TextBlock {
        id: mainRun
        objectName: "PART_Text"
        y: root.lift
        width: implicitWidth
        height: implicitHeight
        classes: root.classes
        text: root.text
        fontSize: root.fontSize > 0 ? root.fontSize : (mainRun.style.HasFontSize ? mainRun.style.FontSize : 8)
    }

    TextBlock {
        id: scriptRun
        objectName: "PART_Script"
        visible: root.script.length > 0
        x: mainRun.implicitWidth
        y: root.lift + root.scriptTop
        width: implicitWidth
        height: implicitHeight
        classes: root.classes
        text: root.script
        fontSize: root.scriptSize
    }

    FontMetrics {
        id: mainMetrics
        font.family: mainRun.fontFamily
        font.pixelSize: Math.max(1, Math.round(mainRun.fontSize))
        font.weight: mainRun.fontWeight
    }

    FontMetrics {
        id: scriptMetrics
        font.family: scriptRun.fontFamily
        font.pixelSize: Math.max(1, Math.round(scriptRun.fontSize))
        font.weight: scriptRun.fontWeight
    }
}
