// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui

// The place of one column in a forecast strip's row, as wide as the column (ForecastColumn.qml,
// ForecastStripColumns::ColumnWidth) and with its margins, so that the row has its full width and
// scroll range whether or not the column exists yet. The column is made at once while its place
// is on screen or beside it (`firstNeeded` to `lastNeeded`, exclusive, from the strip), and, once
// the strip says the others are due, off screen too, a piece at a time between frames; a place
// that comes into view before its column is complete completes it at once. A made column stays,
// transparent while its place is neither on screen nor beside it, so the renderer draws nothing of
// it on the frames of a scroll, which moves the whole row (not invisible: an invisible column
// measures as collapsed and would change the row's height, and so its scale).
// The texts come from the strip, which computes them only once the place is `wanted`.
Loader {
    id: root

    // The column's index in the row.
    property int position
    property int firstNeeded
    property int lastNeeded
    property bool offscreenDue

    // The column's inputs.
    property string label
    property var imageSource
    property string precipitation
    property string temperature
    property bool isCurrent

    readonly property bool near: root.position >= root.firstNeeded && root.position < root.lastNeeded
    // Set before the column is made, so that it is made with its texts.
    property bool wanted: false

    Element.width: 33
    Element.margin: [0, 9, 0, 9]
    Element.verticalAlignment: Element.Center

    active: false
    asynchronous: !root.near
    // Not a bound component: Qt 6.4's Loader makes its item in a context of its own, where a bound
    // one refuses to be made; so qmllint cannot tell that `root` is this place.
    sourceComponent: ForecastColumn {
        opacity: root.near ? 1 : 0 // qmllint disable unqualified
        label: root.label // qmllint disable unqualified
        imageSource: root.imageSource // qmllint disable unqualified
        precipitation: root.precipitation // qmllint disable unqualified
        temperature: root.temperature // qmllint disable unqualified
        isCurrent: root.isCurrent // qmllint disable unqualified
    }

    function makeWhenWanted() {
        if (!root.near && !root.offscreenDue)
            return;
        root.wanted = true;
        root.active = true;
    }
    onNearChanged: root.makeWhenWanted()
    onOffscreenDueChanged: root.makeWhenWanted()
    Component.onCompleted: root.makeWhenWanted()
}
