// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls
import Tavelo.Widgets
import Tavelo.Views

// The dashboard: ten tiles in a 4×3 grid, each a panel hosting one tile bound to the dashboard's
// view model and the unit preferences. Every tile's header row takes the page's header height,
// which follows the page's height.
ProportionalHeaderView {
    id: root
    objectName: "Root"

    readonly property DashboardViewModel viewModel: root.dataContext as DashboardViewModel
    readonly property PreferencesStore preferences: root.viewModel ? root.viewModel.Preferences : null

    readonly property color panelBackground: Theme.color("ThemeBasePanelBackground", Theme.revision)
    readonly property color panelBorder: Theme.brush("BasePanelBorderBrush").color
    readonly property color iconFill: Theme.color("ThemeForegroundColor", Theme.revision)

    GridPanel {
        objectName: "grid"
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.topMargin: 2
        anchors.rightMargin: 8
        anchors.bottomMargin: 6
        columnDefinitions: "0.3*, 0.23*, 0.24*, 0.23*"
        rowDefinitions: "Auto, 0.36*, 0.32*, 0.32*"

        BasePanel {
            objectName: "currentForecastTile"
            GridPanel.row: 1
            GridPanel.column: 0
            title: "CURRENT FORECAST"
            icon: "/Resources/Panel_icons/temp.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            fill: root.iconFill
            borderBrush: Theme.brush("TemperaturePanelBorderBrush").color

            TemperatureWidget {
                objectName: "temperatureWidget"
                currentForecast: root.viewModel ? root.viewModel.CurrentForecast : null
                hourlyForecast: root.viewModel ? root.viewModel.HourlyForecast : undefined
                yesterdaysForecast: root.viewModel ? root.viewModel.YesterdaysForecast : undefined
                temperatureUnit: root.preferences ? root.preferences.SelectedTemperatureUnit : undefined
            }
        }

        BasePanel {
            objectName: "daylightTile"
            GridPanel.row: 1
            GridPanel.column: 1
            title: "DAYLIGHT"
            icon: "/Resources/Panel_icons/sun.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            borderBrush: root.panelBorder
            fill: root.iconFill

            SunMoonWidget {
                objectName: "sunMoonWidget"
                sunMoonPoint: root.viewModel ? root.viewModel.SunMoonPoint : null
                isSunMoonPointValid: root.viewModel ? root.viewModel.IsSunMoonPointValid : false
                sunMoonStatusMessage: root.viewModel ? root.viewModel.SunMoonStatusMessage : ""
                timeUnit: root.preferences ? root.preferences.SelectedTimeFormatUnit : undefined
                sunFillColor: Theme.color("ThemeSunFillColor", Theme.revision)
                sunBackgroundColor: Theme.color("ThemeSunMoonBackgroundColor", Theme.revision)
                moonFillColor: Theme.color("ThemeMoonFillColor", Theme.revision)
                moonBackgroundColor: Theme.color("ThemeSunMoonBackgroundColor", Theme.revision)
            }
        }

        BasePanel {
            objectName: "moonTile"
            GridPanel.row: 1
            GridPanel.column: 2
            title: "MOON"
            icon: "/Resources/Panel_icons/moon.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            borderBrush: root.panelBorder
            fill: root.iconFill

            MoonWidget {
                objectName: "moonWidget"
                sunMoonPoint: root.viewModel ? root.viewModel.SunMoonPoint : null
                isSunMoonPointValid: root.viewModel ? root.viewModel.IsSunMoonPointValid : false
                sunMoonStatusMessage: root.viewModel ? root.viewModel.SunMoonStatusMessage : ""
                timeUnit: root.preferences ? root.preferences.SelectedTimeFormatUnit : undefined
            }
        }

        BasePanel {
            objectName: "windTile"
            GridPanel.row: 1
            GridPanel.column: 3
            title: "WIND"
            icon: "/Resources/Panel_icons/weather-windy.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            borderBrush: root.panelBorder
            fill: root.iconFill

            WindWidget {
                objectName: "windWidget"
                Element.minHeight: 180
                currentForecast: root.viewModel ? root.viewModel.CurrentForecast : null
                windSpeedUnit: root.preferences ? root.preferences.SelectedWindSpeedUnit : undefined
            }
        }

        BasePanel {
            objectName: "hourlyForecastTile"
            GridPanel.row: 2
            GridPanel.column: 0
            GridPanel.columnSpan: 2
            title: "HOURLY FORECAST (48 HOURS)"
            icon: "/Resources/Panel_icons/temp.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            borderBrush: root.panelBorder
            fill: root.iconFill

            HourlyForecastWidget {
                objectName: "hourlyForecastWidget"
                Element.margin: [-10, 0, -10, 0]
                hourlyForecast: root.viewModel ? root.viewModel.HourlyForecast : undefined
                temperatureUnit: root.preferences ? root.preferences.SelectedTemperatureUnit : undefined
                timeFormat: root.preferences ? root.preferences.SelectedTimeFormatUnit : undefined
            }
        }

        BasePanel {
            objectName: "airQualityTile"
            GridPanel.row: 2
            GridPanel.column: 2
            title: "AIR QUALITY"
            icon: "/Resources/Panel_icons/meter.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            borderBrush: root.panelBorder
            fill: root.iconFill

            AqiWidget {
                objectName: "aqiWidget"
                value: root.viewModel ? root.viewModel.AirQualityPoint : null
            }
        }

        BasePanel {
            objectName: "uvTile"
            GridPanel.row: 2
            GridPanel.column: 3
            title: "UV INDEX"
            icon: "/Resources/Panel_icons/sun.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            borderBrush: root.panelBorder
            fill: root.iconFill

            UvWidget {
                objectName: "uvWidget"
                hourlyForecast: root.viewModel ? root.viewModel.HourlyForecast : undefined
                yesterdaysForecast: root.viewModel ? root.viewModel.YesterdaysForecast : undefined
            }
        }

        BasePanel {
            objectName: "dailyForecastTile"
            GridPanel.row: 3
            GridPanel.column: 0
            GridPanel.columnSpan: 2
            title: "DAILY FORECAST (14 DAYS)"
            icon: "/Resources/Panel_icons/temp.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            borderBrush: root.panelBorder
            fill: root.iconFill

            DailyForecastWidget {
                objectName: "dailyForecastWidget"
                Element.margin: [-10, 0, -10, 0]
                dailyForecast: root.viewModel ? root.viewModel.DailyForecast : undefined
                temperatureUnit: root.preferences ? root.preferences.SelectedTemperatureUnit : undefined
            }
        }

        BasePanel {
            objectName: "humidityTile"
            GridPanel.row: 3
            GridPanel.column: 2
            title: "HUMIDITY"
            icon: "/Resources/Panel_icons/rain.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            borderBrush: root.panelBorder
            fill: root.iconFill

            HumidityWidget {
                objectName: "humidityWidget"
                currentForecast: root.viewModel ? root.viewModel.CurrentForecast : null
                yesterdaysForecast: root.viewModel ? root.viewModel.YesterdaysForecast : undefined
                // Without the preferences the first unit applies.
                soilMoistureUnit: root.preferences ? root.preferences.SelectedSoilMoistureUnit : 0
                foregroundColor: Theme.color("ThemeForegroundColor", Theme.revision)
                innerBorderStrokeColor: Theme.color("ThemeHumidityChartInnerBorderStrokeColor", Theme.revision)
                outerBorderStrokeColor: Theme.color("ThemeHumidityChartOuterBorderStrokeColor", Theme.revision)
            }
        }

        BasePanel {
            objectName: "pressureTile"
            GridPanel.row: 3
            GridPanel.column: 3
            title: "PRESSURE (MSL)"
            icon: "/Resources/Panel_icons/temp.svg"
            headerHeight: root.headerHeight
            background: root.panelBackground
            borderBrush: root.panelBorder
            fill: root.iconFill

            PressureWidget {
                objectName: "pressureWidget"
                hourlyForecast: root.viewModel ? root.viewModel.HourlyForecast : undefined
                yesterdaysForecast: root.viewModel ? root.viewModel.YesterdaysForecast : undefined
                barometerUnit: root.preferences ? root.preferences.SelectedBarometerUnit : undefined
            }
        }
    }
}
