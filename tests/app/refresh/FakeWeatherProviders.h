// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/IWeatherProviders.h"

#include "platform/Time/IClock.h"

#include <QDateTime>

#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <vector>

namespace RefreshTests {

using namespace Corvanel;

// The seven data sets, in the order of the cycle's list.
enum class DataSet { Current, Hourly, Daily, YesterdayHourly, YesterdayDaily, AirQuality, SunMoon, Count };

enum class Mode {
    Value,              // a record (or one-record list) marked with the latitude asked for
    EmptyList,          // an empty list (lists only)
    Nothing,            // no value, as after a logged failure
    Throw,              // throws Error
    BlockUntilCancelled, // waits for the request's token, then gives nothing
    BlockUntilReleased, // ignores the token; waits for Release()
};

// Providers whose answers the test sets per data set and latitude.
class FakeWeatherProviders final : public Weather::Services::IWeatherProviders {
public:
    explicit FakeWeatherProviders(std::shared_ptr<const Platform::IClock> clock) : _clock(std::move(clock)) {}

    void Set(DataSet set, Mode mode, std::exception_ptr error = nullptr, QString onlyForLatitude = {});
    void Release();
    int Calls(DataSet set) const { return _calls[static_cast<int>(set)].load(); }
    int Entered() const { return _entered.load(); }
    // The virtual time of each current-conditions request.
    std::vector<QDateTime> CurrentCallTimes() const;
    struct Arguments {
        QString Latitude, Longitude, Date, StartDate, EndDate;
        int Days = 0;
    };
    Arguments LastArguments() const;

    Weather::Stores::DetailedForecastPointPtr BuildCurrentForecast(const QString &latitude, const QString &longitude,
                                                                   const LoggerPointer &, const Token &token) override;
    std::optional<Weather::Stores::HourlyForecastList> BuildHourlyForecast(const QString &latitude, const QString &longitude,
                                                                           const LoggerPointer &, const Token &token) override;
    std::optional<Weather::Stores::DailyForecastList> BuildDailyForecast(const QString &latitude, const QString &longitude,
                                                                         int days, const LoggerPointer &,
                                                                         const Token &token) override;
    std::optional<Weather::Stores::AirQualityRecord> BuildAirQualityPoint(const QString &latitude, const QString &longitude,
                                                                          const LoggerPointer &, const Token &token) override;
    std::optional<Weather::Stores::HourlyForecastList> BuildYesterdayHourlyForecast(const QString &latitude,
                                                                                    const QString &longitude,
                                                                                    const QString &date,
                                                                                    const LoggerPointer &,
                                                                                    const Token &token) override;
    std::optional<Weather::Stores::DailyForecastList> BuildYesterdayDailyForecast(const QString &latitude,
                                                                                  const QString &longitude,
                                                                                  const QString &startDate,
                                                                                  const QString &endDate,
                                                                                  const LoggerPointer &,
                                                                                  const Token &token) override;
    Weather::Stores::OptionalSunMoonPoint BuildSunMoonPoint(const QString &latitude, const QString &longitude,
                                                            const LoggerPointer &, const Token &token) override;

private:
    struct Setting {
        Mode Kind = Mode::Value;
        std::exception_ptr Error;
        QString OnlyForLatitude; // empty: every latitude
    };
    // Waits or throws as the mode says; true when a value is to be given.
    Mode Enter(DataSet set, const QString &latitude, const Token &token);

    std::shared_ptr<const Platform::IClock> _clock;
    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    bool _released = false;
    std::array<Setting, static_cast<int>(DataSet::Count)> _settings{};
    std::array<std::atomic<int>, static_cast<int>(DataSet::Count)> _calls{};
    std::atomic<int> _entered{0};
    std::vector<QDateTime> _currentCallTimes;
    Arguments _last;
};

} // namespace RefreshTests
