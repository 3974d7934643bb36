// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"
#include "weather/Models/Implementation/Units.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Widgets {

using DetailedForecastPointPtr = std::shared_ptr<Models::Implementation::WeatherForecast::DetailedForecastPoint>;
using HourlyForecastPointPtr = std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>;
using HourlyForecastList = std::vector<HourlyForecastPointPtr>;
using OptionalTemperatureUnits = std::optional<Models::Implementation::TemperatureUnits>;

// The temperature tile: now, today's high and low, feels-like, the description, the dew point of
// the current hour and yesterday's temperature at this hour, every temperature in the chosen unit
// without its letter ("72°"). Every change of an input recomputes the tile. Runs on the UI thread.
class TemperatureWidgetViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    // Inputs. A list holding the same points as the stored one is no change.
    TAVELO_PROPERTY_CUSTOM_AS(DetailedForecastPointPtr, Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint*, CurrentForecast)
    TAVELO_LIST_PROPERTY_CUSTOM(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, HourlyForecast)
    TAVELO_LIST_PROPERTY_CUSTOM(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, YesterdaysForecast)
    TAVELO_PROPERTY_CUSTOM_AS(OptionalTemperatureUnits, QVariant, TemperatureUnit)
    // Yesterday's point of the current hour: found by Update, or set from outside without a rerun.
    TAVELO_PROPERTY_AS(HourlyForecastPointPtr, Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint*, YesterdayAtCurrentPoint)

    TAVELO_PROPERTY(QString, CurrentTemperatureText)
    TAVELO_PROPERTY(double, CurrentTemperatureComparison, 0.0) // °C, for the comparison arrow
    TAVELO_PROPERTY(QString, CurrentForecastValue)             // the description, shortened
    TAVELO_PROPERTY(QString, HighTempText)
    TAVELO_PROPERTY(QString, LowTempText)
    TAVELO_PROPERTY(QString, FeelsLikeText)
    TAVELO_PROPERTY(QString, YesterdayText)
    TAVELO_PROPERTY(double, YesterdayTemperatureComparison, 0.0) // °C
    TAVELO_PROPERTY(QString, DewPointText)

public:
    TemperatureWidgetViewModel() = default;

    const DetailedForecastPointPtr &CurrentForecast() const { return m_CurrentForecast; }
    void SetCurrentForecast(DetailedForecastPointPtr value);
    const HourlyForecastList &HourlyForecast() const { return m_HourlyForecast.Items(); }
    void SetHourlyForecast(HourlyForecastList value);
    const HourlyForecastList &YesterdaysForecast() const { return m_YesterdaysForecast.Items(); }
    void SetYesterdaysForecast(HourlyForecastList value);
    const OptionalTemperatureUnits &TemperatureUnit() const { return m_TemperatureUnit; }
    void SetTemperatureUnit(OptionalTemperatureUnits value);

    void Update();

    // The first three words of a description (split at single spaces, empty pieces dropped).
    static QString FormatWeatherCodeValue(const QString &text);
    // The time text of yesterday's point at the hour of now, as the service writes it
    // ("2024-03-04T14:00" for 2024-03-05 14:20), whatever the current culture.
    static QString YesterdayKey(const QDateTime &now);
};

} // namespace Corvanel::Weather::Widgets
