// SPDX-License-Identifier: MIT
#pragma once

#include "app/Stores/WeatherDataStore.h"

#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Services {

// The seven web data sets of one refresh cycle. Each call blocks until its one request has
// ended; a failed, refused, cancelled or unreadable request is logged through the given logger
// and gives nothing. A call may still throw (for example when an answer cannot be mapped into
// records); the refresh cycle counts that as its failure. Called on worker threads, several at
// once.
class IWeatherProviders {
public:
    using LoggerPointer = std::shared_ptr<Platform::ILogger>;
    using Token = Platform::CancellationToken;

    virtual ~IWeatherProviders() = default;

    virtual Stores::DetailedForecastPointPtr BuildCurrentForecast(const QString &latitude, const QString &longitude,
                                                                  const LoggerPointer &logger, const Token &token) = 0;
    // The next 48 hours.
    virtual std::optional<Stores::HourlyForecastList> BuildHourlyForecast(const QString &latitude, const QString &longitude,
                                                                          const LoggerPointer &logger, const Token &token) = 0;
    virtual std::optional<Stores::DailyForecastList> BuildDailyForecast(const QString &latitude, const QString &longitude,
                                                                        int days, const LoggerPointer &logger,
                                                                        const Token &token) = 0;
    virtual std::optional<Stores::AirQualityRecord> BuildAirQualityPoint(const QString &latitude, const QString &longitude,
                                                                         const LoggerPointer &logger, const Token &token) = 0;
    // The hours of date ("yyyy-MM-dd") from the archive.
    virtual std::optional<Stores::HourlyForecastList> BuildYesterdayHourlyForecast(const QString &latitude,
                                                                                   const QString &longitude,
                                                                                   const QString &date,
                                                                                   const LoggerPointer &logger,
                                                                                   const Token &token) = 0;
    // The days from startDate to endDate ("yyyy-MM-dd").
    virtual std::optional<Stores::DailyForecastList> BuildYesterdayDailyForecast(const QString &latitude,
                                                                                 const QString &longitude,
                                                                                 const QString &startDate,
                                                                                 const QString &endDate,
                                                                                 const LoggerPointer &logger,
                                                                                 const Token &token) = 0;
    virtual Stores::OptionalSunMoonPoint BuildSunMoonPoint(const QString &latitude, const QString &longitude,
                                                           const LoggerPointer &logger, const Token &token) = 0;
};

} // namespace Corvanel::Weather::Services
