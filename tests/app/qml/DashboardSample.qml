// SPDX-License-Identifier: MIT
// A small page in the way the views are written: records passed through to a tile, converters
// in bindings, commands on buttons, a list iterated.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavelo.Ui
import Tavelo.Weather

Item {
    id: root
    required property DashboardViewModel viewModel
    required property StatusStore status
    readonly property PreferencesStore prefs: viewModel.Preferences
    width: 320
    height: 240

    // A tile takes the view model's list model and iterates it itself.
    component HourlyStrip: Row {
        id: strip
        property ObjectListModel hours
        property int timeFormat
        spacing: 4
        Repeater {
            objectName: "hours"
            model: strip.hours
            delegate: TextBlock {
                // Null while a replaced list's rows wait to be destroyed.
                required property HourlyForecastPoint modelData
                text: modelData ? Converters.timeOnly(modelData.DateObject, strip.timeFormat, modelData.IsCurrent) ?? "" : ""
            }
        }
    }

    Column {
        spacing: 4
        TextBlock {
            objectName: "current"
            text: Converters.temperature(root.viewModel.CurrentForecast ? root.viewModel.CurrentForecast.Temperature : null,
                                         root.prefs.SelectedTemperatureUnit) ?? "--"
        }
        TextBlock {
            objectName: "barometer"
            text: root.prefs.SelectedBarometerUnit === Units.HPa ? "hPa" : "other"
        }
        HourlyStrip {
            objectName: "strip"
            hours: root.viewModel.HourlyForecast
            timeFormat: root.prefs.SelectedTimeFormatUnit
        }
        Rectangle {
            objectName: "upi"
            width: 16
            height: 16
            color: Converters.upiValueToBrush(4, Theme.revision) ?? "transparent"
        }
        Row {
            spacing: 4
            Button {
                objectName: "refresh"
                text: "Refresh"
                CommandBinding.command: root.status.RefreshCommand
            }
            Button {
                objectName: "hpa"
                text: "hPa"
                CommandBinding.command: root.prefs.SetBarometerUnitCommand
                CommandBinding.commandParameter: Units.HPa
            }
        }
    }
}
