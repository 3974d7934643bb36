// SPDX-License-Identifier: MIT
#include "FakeWeatherProviders.h"

namespace RefreshTests {

using namespace Weather::Models::Implementation;

// Stands in for the real weather requests by giving answers that a test sets per data set. Build
// methods that keep arguments store them first, and each one then passes through Enter, which
// counts the call, picks the setting in force and waits, throws or returns a mode that the method
// turns into its own kind of answer. A record carries the requested latitude in one of its text
// fields, so a test can tell which place it was made for. One mutex guards the settings, the
// stored arguments and the release flag; the counters are atomic.
void FakeWeatherProviders::Set(DataSet set, Mode mode, std::exception_ptr error, QString onlyForLatitude)
{
    std::lock_guard lock(_mutex);
    _settings[static_cast<int>(set)] = Setting{mode, std::move(error), std::move(onlyForLatitude)};
}

void FakeWeatherProviders::Release()
{
    {
        std::lock_guard lock(_mutex);
        // The flag is not set back, so requests that reach BlockUntilReleased after this pass
        // without waiting.
        _released = true;
    }
    _changed.notify_all();
}

std::vector<QDateTime> FakeWeatherProviders::CurrentCallTimes() const
{
    std::lock_guard lock(_mutex);
    return _currentCallTimes;
}

FakeWeatherProviders::Arguments FakeWeatherProviders::LastArguments() const
{
    std::lock_guard lock(_mutex);
    return _last;
}

Mode FakeWeatherProviders::Enter(DataSet set, const QString &latitude, const Token &token)
{
    ++_calls[static_cast<int>(set)];
    std::unique_lock lock(_mutex);
    // A copy, because the waits below let go of the mutex and Set may replace the entry meanwhile.
    Setting setting = _settings[static_cast<int>(set)];
    // A setting meant for another place gives way to the default, which answers with a value: one
    // limited to 39.4301 leaves a request for 51.5 alone.
    if (!setting.OnlyForLatitude.isEmpty() && setting.OnlyForLatitude != latitude)
        setting = Setting{};
    // Counted after the setting is read, so once a test sees the expected number, later Set calls
    // cannot change those requests.
    ++_entered;
    switch (setting.Kind) {
    case Mode::Throw:
        // Needs a non-null exception, so Mode::Throw must be set together with an error.
        std::rethrow_exception(setting.Error);
    case Mode::BlockUntilCancelled:
        // The predicate is constantly false, so Release wakes this wait without ending it; only a
        // stop request does.
        _changed.wait(lock, token.StopToken(), [] { return false; });
        return Mode::Nothing;
    case Mode::BlockUntilReleased:
        _changed.wait(lock, [this] { return _released; });
        return Mode::Value;
    default:
        return setting.Kind;
    }
}

// Keeps "no answer" apart from "an answer with no entries": Nothing gives an empty optional,
// EmptyList a present but empty list.
template <typename R>
static std::optional<std::vector<std::shared_ptr<R>>> List(Mode mode, const QString &latitude)
{
    if (mode == Mode::Nothing)
        return std::nullopt;
    std::vector<std::shared_ptr<R>> list;
    if (mode != Mode::EmptyList) {
        auto record = std::make_shared<R>();
        record->SetDateValue(latitude);
        list.push_back(record);
    }
    return list;
}

Weather::Stores::DetailedForecastPointPtr FakeWeatherProviders::BuildCurrentForecast(const QString &latitude, const QString &longitude,
                                                                                    const LoggerPointer &, const Token &token)
{
    {
        // The inner scope must end before Enter, which locks the same non-recursive mutex. Storing
        // first also keeps the time of calls that go on to block or throw.
        std::lock_guard lock(_mutex);
        _currentCallTimes.push_back(_clock->UtcNow());
        _last.Latitude = latitude;
        _last.Longitude = longitude;
    }
    if (Enter(DataSet::Current, latitude, token) == Mode::Nothing)
        return nullptr;
    auto point = std::make_shared<WeatherForecast::DetailedForecastPoint>();
    point->SetDateValue(latitude);
    return point;
}

std::optional<Weather::Stores::HourlyForecastList> FakeWeatherProviders::BuildHourlyForecast(const QString &latitude, const QString &,
                                                                                            const LoggerPointer &, const Token &token)
{
    return List<WeatherForecast::HourlyForecastPoint>(Enter(DataSet::Hourly, latitude, token), latitude);
}

std::optional<Weather::Stores::DailyForecastList> FakeWeatherProviders::BuildDailyForecast(const QString &latitude, const QString &,
                                                                                          int days, const LoggerPointer &,
                                                                                          const Token &token)
{
    {
        std::lock_guard lock(_mutex);
        // Latitude and longitude are stored by the current-conditions request alone; the others
        // add just their own arguments.
        _last.Days = days;
    }
    return List<WeatherForecast::DailyForecastPoint>(Enter(DataSet::Daily, latitude, token), latitude);
}

std::optional<Weather::Stores::AirQualityRecord> FakeWeatherProviders::BuildAirQualityPoint(const QString &latitude, const QString &,
                                                                                           const LoggerPointer &, const Token &token)
{
    if (Enter(DataSet::AirQuality, latitude, token) == Mode::Nothing)
        return std::nullopt;
    AirQuality::AirQualityPoint point;
    point.SetTime(latitude);
    return point;
}

std::optional<Weather::Stores::HourlyForecastList> FakeWeatherProviders::BuildYesterdayHourlyForecast(
    const QString &latitude, const QString &, const QString &date, const LoggerPointer &, const Token &token)
{
    {
        std::lock_guard lock(_mutex);
        _last.Date = date;
    }
    return List<WeatherForecast::HourlyForecastPoint>(Enter(DataSet::YesterdayHourly, latitude, token), latitude);
}

std::optional<Weather::Stores::DailyForecastList> FakeWeatherProviders::BuildYesterdayDailyForecast(
    const QString &latitude, const QString &, const QString &startDate, const QString &endDate, const LoggerPointer &,
    const Token &token)
{
    {
        std::lock_guard lock(_mutex);
        _last.StartDate = startDate;
        _last.EndDate = endDate;
    }
    return List<WeatherForecast::DailyForecastPoint>(Enter(DataSet::YesterdayDaily, latitude, token), latitude);
}

Weather::Stores::OptionalSunMoonPoint FakeWeatherProviders::BuildSunMoonPoint(const QString &latitude, const QString &,
                                                                            const LoggerPointer &, const Token &token)
{
    if (Enter(DataSet::SunMoon, latitude, token) == Mode::Nothing)
        return std::nullopt;
    SunMoon::SunMoonPoint point;
    point.SetSunrise(latitude);
    return point;
}

} // namespace RefreshTests
