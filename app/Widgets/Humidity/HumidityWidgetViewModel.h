// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/Humidity/HumidityGaugeSeries.h"
#include "foundation/Models/ModelBase.h"
#include "weather/Models/Implementation/Units.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QString>
#include <QtGui/qrgb.h>

#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Widgets {

using DetailedForecastPointPtr = std::shared_ptr<Models::Implementation::WeatherForecast::DetailedForecastPoint>;
using HourlyForecastPointPtr = std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>;
using HourlyForecastList = std::vector<HourlyForecastPointPtr>;
using OptionalSoilMoistureUnits = std::optional<Models::Implementation::SoilMoistureUnits>;

// The humidity tile: the current relative humidity (percent) on a ring gauge, on the percent
// scale (0 to 100) or the index scale (0 to 1), and yesterday's humidity at this hour with the
// values the compare arrow takes. The tile's item sets the inputs and runs UpdateChart and
// UpdateYesterday itself. Runs on the UI thread.
class HumidityWidgetViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    TAVELO_PROPERTY_AS(HumidityGaugeSeries, Corvanel::Weather::Widgets::HumidityGaugeSeries, Series)
    TAVELO_PROPERTY(double, MaxValue, 100.0)
    // Colours (0xAARRGGBB) the next gauge is built in; 0 until the tile has read its colours.
    TAVELO_PROPERTY(QRgb, GaugeFillColor, 0u)
    TAVELO_PROPERTY(QRgb, GaugeLabelColor, 0u)
    TAVELO_PROPERTY(QRgb, GaugeBackgroundColor, 0u)
    TAVELO_PROPERTY_AS(OptionalSoilMoistureUnits, QVariant, SoilMoistureUnit)
    TAVELO_PROPERTY_AS(DetailedForecastPointPtr, Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint*, CurrentForecast)
    TAVELO_LIST_PROPERTY(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, YesterdaysForecast)
    TAVELO_PROPERTY_AS(HourlyForecastPointPtr, Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint*, YesterdayAtCurrentPoint)
    TAVELO_PROPERTY(double, CurrentHumidityComparison, 0.0)   // percent, first value of the arrow
    TAVELO_PROPERTY(double, YesterdayHumidityComparison, 0.0) // percent, second value
    TAVELO_PROPERTY(QString, YesterdayText)

public:
    HumidityWidgetViewModel() = default;

    // Rebuilds the gauge from the current conditions in the scale of the unit; a missing unit is
    // the percent scale. Nothing without current conditions.
    void UpdateChart();
    // Finds yesterday's point at the current hour and the comparison; nothing without yesterday's
    // hours or without the time of the current conditions. No matching point leaves the
    // comparison and the text as they were.
    void UpdateYesterday();
    void Update();

    // The gauge's label of a value: the shortest number in the current culture, with "%" on the
    // percent scale only ("65%", "62.5%"; "0.65" on the index scale).
    static QString GaugeLabel(double value, bool percentScale);
    // "Yesterday at this time: 62.5%": the humidity with at most one decimal (rounded half away
    // from zero); no number when there is none.
    static QString FormatYesterday(const std::optional<double> &humidity);
};

} // namespace Corvanel::Weather::Widgets
