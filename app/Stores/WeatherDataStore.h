// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"
#include "weather/Models/Implementation/AirQuality/AirQualityPoint.h"
#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Stores {

using DetailedForecastPointPtr = std::shared_ptr<Models::Implementation::WeatherForecast::DetailedForecastPoint>;
using HourlyForecastList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>>;
using DailyForecastList = std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::DailyForecastPoint>>;
using AirQualityRecord = Models::Implementation::AirQuality::AirQualityPoint;
using OptionalSunMoonPoint = std::optional<Models::Implementation::SunMoon::SunMoonPoint>;

// The latest weather data of the current location. Lists and records are replaced as a whole,
// never changed in place, so a reader may keep what it read; every write is an announcement
// (a new list or record always counts as a change). Written by the refresh cycle, on the UI thread.
class WeatherDataStore final : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
public:
    WeatherDataStore();

    TAVELO_PROPERTY_AS(DetailedForecastPointPtr, Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint*, CurrentForecast)
    TAVELO_LIST_PROPERTY(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, HourlyForecast)
    TAVELO_LIST_PROPERTY(Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint, YesterdayHourlyForecast)
    TAVELO_LIST_PROPERTY(Corvanel::Weather::Models::Implementation::WeatherForecast::DailyForecastPoint, YesterdayDailyForecast)
    TAVELO_LIST_PROPERTY(Corvanel::Weather::Models::Implementation::WeatherForecast::DailyForecastPoint, DailyForecast)
    TAVELO_PROPERTY(AirQualityRecord, AirQualityPoint)
    TAVELO_PROPERTY_AS(OptionalSunMoonPoint, QVariant, SunMoonPoint)
    TAVELO_PROPERTY(bool, IsSunMoonPointValid, false)
    TAVELO_PROPERTY(QString, SunMoonStatusMessage)
};

} // namespace Corvanel::Weather::Stores
