// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/IWeatherProviders.h"

#include <memory>

namespace Corvanel::Weather::Helpers::Services {
// Declares the adapter that lets the refresh cycle reach two web service helpers through the
// IWeatherProviders interface. The helpers are only named here, because shared pointers to them
// can be declared without their definitions; the source file includes the full headers to call
// them. The adapter's only state is those two pointers, and logger and token arrive with every
// call.
class OpenMeteoHelper;
class SunriseSunsetHelper;
} // namespace Corvanel::Weather::Helpers::Services

namespace Corvanel::Weather::Services {

// The refresh cycle's data sets from the web services: the forecast, archive and air-quality
// answers of Open-Meteo and the sun and moon times.
class OpenMeteoWeatherProviders final : public IWeatherProviders
{
public:
    // Takes shared ownership of both helpers, so they live at least as long as this object,
    // whatever the caller does with its own pointers.
    OpenMeteoWeatherProviders(std::shared_ptr<const Helpers::Services::OpenMeteoHelper> openMeteo,
                              std::shared_ptr<const Helpers::Services::SunriseSunsetHelper> sunriseSunset);

    Stores::DetailedForecastPointPtr BuildCurrentForecast(const QString &latitude, const QString &longitude,
                                                          const LoggerPointer &logger, const Token &token) override;
    std::optional<Stores::HourlyForecastList> BuildHourlyForecast(const QString &latitude, const QString &longitude,
                                                                  const LoggerPointer &logger, const Token &token) override;
    std::optional<Stores::DailyForecastList> BuildDailyForecast(const QString &latitude, const QString &longitude, int days,
                                                                const LoggerPointer &logger, const Token &token) override;
    std::optional<Stores::AirQualityRecord> BuildAirQualityPoint(const QString &latitude, const QString &longitude,
                                                                 const LoggerPointer &logger, const Token &token) override;
    // Takes the day as a text from the caller, unlike BuildHourlyForecast, which has no date
    // argument.
    std::optional<Stores::HourlyForecastList> BuildYesterdayHourlyForecast(const QString &latitude, const QString &longitude,
                                                                           const QString &date, const LoggerPointer &logger,
                                                                           const Token &token) override;
    // Covers a span given by two dates, where BuildDailyForecast takes a count of days instead.
    std::optional<Stores::DailyForecastList> BuildYesterdayDailyForecast(const QString &latitude, const QString &longitude,
                                                                         const QString &startDate, const QString &endDate,
                                                                         const LoggerPointer &logger,
                                                                         const Token &token) override;
    Stores::OptionalSunMoonPoint BuildSunMoonPoint(const QString &latitude, const QString &longitude,
                                                   const LoggerPointer &logger, const Token &token) override;

private:
    // The pointee is const, so only the helper's const methods can be called from here, and other
    // owners may hold the same helper.
    std::shared_ptr<const Helpers::Services::OpenMeteoHelper> _openMeteo;
    std::shared_ptr<const Helpers::Services::SunriseSunsetHelper> _sunriseSunset;
};

} // namespace Corvanel::Weather::Services
