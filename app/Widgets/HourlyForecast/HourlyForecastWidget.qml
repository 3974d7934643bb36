// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tavelo.Weather
import Tavelo.Widgets

// The hourly strip's layout: the hours side by side in one scrolling row, each with its time
// (or "Now"), weather picture, chance of precipitation and temperature; the current hour is
// highlighted and scrolled to the left edge.
HourlyForecastWidgetBase {
    id: root
    objectName: "Instance"

    readonly property HourlyForecastWidgetViewModel vm: root.viewModel

    viewbox: scroller.viewbox
    viewport: scroller
    row: scroller.row
    implicitWidth: scroller.viewbox.implicitWidth
    implicitHeight: 180 + 10

    ForecastStripScroller {
        id: scroller
        objectName: "scroller"
        // The strip keeps to the left and to its content's width; 10 below it stay free.
        width: Math.min(root.width, scroller.viewbox.width)
        height: Math.max(0, Math.min(180, root.height - 10))
        y: Math.max(0, (root.height - 10 - height) / 2)
        scrollOffset: root.vm.ScrollOffsetValue
        onScrolled: offset => root.vm.ScrollOffsetValue = Qt.point(offset, 0)

        Repeater {
            model: root.vm.HourlyForecast
            delegate: ForecastColumnSlot {
                id: slot
                required property int index
                // Null while a replaced list's columns wait to be destroyed.
                required property HourlyForecastPoint modelData
                position: slot.index
                firstNeeded: root.firstNeededColumn
                lastNeeded: root.lastNeededColumn
                offscreenDue: root.offscreenColumnsDue
                label: slot.wanted && slot.modelData ? Converters.timeOnly(slot.modelData.DateObject, root.timeFormat, slot.modelData.IsCurrent) ?? "" : ""
                imageSource: slot.wanted && slot.modelData ? Converters.weatherStatus(slot.modelData) : undefined
                precipitation: slot.wanted && slot.modelData ? root.precipitationText(slot.modelData.PrecipitationProbability) : ""
                temperature: slot.wanted && slot.modelData ? Converters.temperature(slot.modelData.Temperature, root.temperatureUnit) ?? "" : ""
                isCurrent: slot.wanted && slot.modelData ? slot.modelData.IsCurrent : false
            }
        }
    }
}
