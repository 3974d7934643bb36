// SPDX-License-Identifier: MIT
#include "weather/Services/OpenMeteoService.h"

namespace Corvanel::Weather::Services {

namespace {

using Platform::ProviderLogTexts;
using Platform::ProviderRequest;
using Platform::ServiceId;

// Asks the Open-Meteo forecast, archive and air-quality hosts for data and returns typed answers.
// Each operation joins a base address from the constructor with one of the variable lists below,
// and passes address values and log arguments as separate lists to the shared fetch code, which
// gets the answer and writes the log lines. The log texts of an operation are built on its first
// call and reused. Only the daily forecast wraps the logger, because its first line takes other
// arguments than the rest.
const QString CurrentVariables = QStringLiteral(
    "&current=temperature_2m,relative_humidity_2m,apparent_temperature,precipitation,rain,showers,snowfall,"
    "weather_code,cloud_cover,pressure_msl,surface_pressure,wind_speed_10m,wind_direction_10m,wind_gusts_10m,is_day");
// Begins with & because it is appended to an address that already has a query. The two forecast
// days are fixed, so only the coordinates remain to be filled in.
const QString HourlyVariables = QStringLiteral(
    "&hourly=temperature_2m,relative_humidity_2m,dew_point_2m,apparent_temperature,precipitation_probability,"
    "precipitation,rain,showers,snowfall,snow_depth,weather_code,pressure_msl,surface_pressure,cloud_cover,"
    "visibility,wind_speed_10m,wind_direction_10m,wind_gusts_10m,uv_index,is_day&forecast_days=2");
// {2} continues the numbering of the forecast address, which uses {0} and {1}. Joined to the
// archive address, it would receive the start date instead of a day count.
const QString DailyVariables = QStringLiteral(
    "&daily=temperature_2m_min,temperature_2m_max,weather_code,sunrise,sunset,daylight_duration,sunshine_duration,"
    "rain_sum,showers_sum,snowfall_sum,precipitation_sum,precipitation_hours,precipitation_probability_max,"
    "wind_speed_10m_max,wind_gusts_10m_max,uv_index_max&forecast_days={2}");
// No day count here: the archive address sets the range by its start and end dates.
const QString YesterdayHourlyVariables = QStringLiteral("&hourly=temperature_2m,relative_humidity_2m,pressure_msl");
// Compared with the daily forecast list, this one lacks precipitation_probability_max and
// uv_index_max.
const QString YesterdayDailyVariables = QStringLiteral(
    "&daily=temperature_2m_min,temperature_2m_max,weather_code,sunrise,sunset,daylight_duration,sunshine_duration,"
    "rain_sum,showers_sum,snowfall_sum,precipitation_sum,precipitation_hours,wind_speed_10m_max,wind_gusts_10m_max");
const QString AqiVariables = QStringLiteral(
    "&current=us_aqi,pm10,carbon_monoxide,pm2_5,nitrogen_dioxide,sulphur_dioxide,ozone,aerosol_optical_depth,dust,"
    "uv_index,uv_index_clear_sky,ammonia");

// The six lines of one operation, built from its subject ("current weather") and its suffix of
// further placeholders (" on {Date}").
ProviderLogTexts Texts(const QString &fetching, const QString &subject, const QString &capitalised,
                       const QString &deserialize, const QString &suffix)
{
    // With the suffix " on {Date}" this becomes "({Latitude}, {Longitude}) on {Date}", so log
    // arguments have to give the coordinates first and the suffix values after them.
    const QString at = QStringLiteral("({Latitude}, {Longitude})") + suffix;
    // The order follows the members of ProviderLogTexts. In the status line {StatusCode} stands
    // ahead of the placeholders in "at". The subject comes in two spellings because the timeout
    // line begins with it.
    return ProviderLogTexts{
        fetching + QStringLiteral(" for ") + at,
        QStringLiteral("OpenMeteo API returned {StatusCode} for ") + subject + QStringLiteral(" at ") + at,
        QStringLiteral("HTTP request failed while fetching ") + subject + QStringLiteral(" for ") + at,
        capitalised + QStringLiteral(" request timed out or was cancelled for ") + at,
        QStringLiteral("Failed to deserialize ") + deserialize + QStringLiteral(" response for ") + at,
        QStringLiteral("Unexpected error fetching ") + subject + QStringLiteral(" for ") + at,
    };
}

// Passes every line on, giving the operation's Debug line its own arguments.
class FetchLineLogger final : public Platform::ILogger
{
public:
    // Dereferences the pointer and keeps a plain reference, so the logger must not be null and
    // must outlive this object. The daily forecast meets the second condition by creating the
    // wrapper as a local variable.
    FetchLineLogger(const std::shared_ptr<Platform::ILogger> &inner, QString fetchingTemplate,
                    std::vector<Platform::LogValue> fetchingArguments)
        : _inner(*inner)
        , _fetchingTemplate(std::move(fetchingTemplate))
        , _fetchingArguments(std::move(fetchingArguments))
    {
    }
    QString Category() const override { return _inner.Category(); }
    // Answers for the inner logger, so wrapping does not change which levels are written.
    bool IsEnabled(Platform::LogLevel level) const override { return _inner.IsEnabled(level); }
    void Log(Platform::LogLevel level, const std::optional<Platform::EventId> &eventId, const QString &messageTemplate,
             std::vector<Platform::LogValue> args, const std::optional<Platform::LogException> &exception) override
    {
        // Both level and text must match, so warnings and errors keep their own arguments. The
        // list is copied, not moved, and therefore stays intact for a further matching line.
        if (level == Platform::LogLevel::Debug && messageTemplate == _fetchingTemplate)
            args = _fetchingArguments;
        _inner.Log(level, eventId, messageTemplate, std::move(args), exception);
    }

private:
    Platform::ILogger &_inner;
    const QString _fetchingTemplate;
    const std::vector<Platform::LogValue> _fetchingArguments;
};

} // namespace

// All three addresses already contain a query, which is why the variable lists can be appended
// with &. The archive address takes four values, the coordinates and then the start and end dates;
// the other two take the coordinates alone. The setting timezone=auto asks for times in the local
// zone of the coordinates.
OpenMeteoService::OpenMeteoService(std::shared_ptr<Platform::HttpClient> httpClient,
                                   std::shared_ptr<Platform::ILogger> logger,
                                   const Platform::ServiceEndpoints &endpoints)
    : ProviderClient(std::move(httpClient), std::move(logger))
    , _baseForecastUrl(endpoints.BaseUrl(ServiceId::Forecast)
                       + QStringLiteral("/v1/forecast?latitude={0}&longitude={1}&timezone=auto"))
    , _baseHistoricalUrl(endpoints.BaseUrl(ServiceId::Archive)
                         + QStringLiteral("/v1/archive?latitude={0}&longitude={1}&start_date={2}&end_date={3}&timezone=auto"))
    , _baseAqiUrl(endpoints.BaseUrl(ServiceId::AirQuality)
                  + QStringLiteral("/v1/air-quality?latitude={0}&longitude={1}&timezone=auto"))
{
}

// The coordinates are given twice: the first list fills {0} and {1} of the address, the second
// {Latitude} and {Longitude} in the log texts. The empty braces at the end stand for no extra
// headers.
auto OpenMeteoService::GetCurrentWeatherAsync(const QString &latitude, const QString &longitude,
                                              const Platform::CancellationToken &cancellationToken) const
    -> std::optional<CurrentWeatherResponse>
{
    static const ProviderLogTexts texts = Texts(QStringLiteral("Fetching current weather"), QStringLiteral("current weather"),
                                                QStringLiteral("Current weather"), QStringLiteral("current weather"), {});
    return Fetch<CurrentWeatherResponse>(
        ProviderRequest{_baseForecastUrl + CurrentVariables, {latitude, longitude}, {latitude, longitude}, {}}, texts,
        cancellationToken);
}

// Works like the current weather request, with the hourly list and its fixed two days.
auto OpenMeteoService::GetHourlyForecastAsync(const QString &latitude, const QString &longitude,
                                              const Platform::CancellationToken &cancellationToken) const
    -> std::optional<HourlyWeatherResponse>
{
    static const ProviderLogTexts texts = Texts(QStringLiteral("Fetching hourly forecast"), QStringLiteral("hourly forecast"),
                                                QStringLiteral("Hourly forecast"), QStringLiteral("hourly forecast"), {});
    return Fetch<HourlyWeatherResponse>(
        ProviderRequest{_baseForecastUrl + HourlyVariables, {latitude, longitude}, {latitude, longitude}, {}}, texts,
        cancellationToken);
}

// Returns the same type as the hourly forecast although it requests just three variables, so the
// answer carries no values for others such as visibility or cloud cover.
auto OpenMeteoService::GetYesterdayHourlyForecastAsync(const QString &latitude, const QString &longitude,
                                                       const QString &dateValue,
                                                       const Platform::CancellationToken &cancellationToken) const
    -> std::optional<HourlyWeatherResponse>
{
    static const ProviderLogTexts texts =
        Texts(QStringLiteral("Fetching yesterday's hourly forecast"), QStringLiteral("yesterday's hourly forecast"),
              QStringLiteral("Yesterday's hourly forecast"), QStringLiteral("yesterday's hourly forecast"),
              QStringLiteral(" on {Date}"));
    // The one date fills both {2} and {3}, so the archive is asked for a single day. The log list
    // has it once, because the suffix holds one {Date}.
    return Fetch<HourlyWeatherResponse>(ProviderRequest{_baseHistoricalUrl + YesterdayHourlyVariables,
                                                        {latitude, longitude, dateValue, dateValue},
                                                        {latitude, longitude, dateValue},
                                                        {}},
                                        texts, cancellationToken);
}

// Calls FetchContract directly in order to pass in the wrapped logger. The day count is not
// checked here and goes into the address as given.
auto OpenMeteoService::GetDailyForecastAsync(const QString &latitude, const QString &longitude, int forecastDays,
                                             const Platform::CancellationToken &cancellationToken) const
    -> std::optional<DailyWeatherResponse>
{
    // The lambda allows one text to be replaced during construction while the finished object
    // stays const.
    static const ProviderLogTexts texts = [] {
        ProviderLogTexts t = Texts(QStringLiteral("Fetching daily forecast"), QStringLiteral("daily forecast"),
                                   QStringLiteral("Daily forecast"), QStringLiteral("daily forecast"), {});
        // Puts {ForecastDays} ahead of the coordinates. FetchLineLogger recognises the line by
        // this exact text, so it has to be given texts.Fetching and not a second copy of the
        // wording.
        t.Fetching = QStringLiteral("Fetching {ForecastDays}-day forecast for ({Latitude}, {Longitude})");
        return t;
    }();
    // Only the Debug line names the day count, ahead of the coordinates.
    FetchLineLogger logger(_logger, texts.Fetching, {forecastDays, latitude, longitude});
    // For 7 days the address ends in forecast_days=7 and the Debug line begins "Fetching 7-day
    // forecast". The log list here has only the coordinates, which suits the other five texts.
    return Platform::FetchContract<DailyWeatherResponse>(
        *_http, logger,
        ProviderRequest{_baseForecastUrl + DailyVariables, {latitude, longitude, forecastDays}, {latitude, longitude}, {}},
        texts, cancellationToken);
}

// Takes both ends of the range from the caller, in contrast to the hourly counterpart, which
// repeats one date.
auto OpenMeteoService::GetYesterdayDailyForecastAsync(const QString &latitude, const QString &longitude,
                                                      const QString &startDateValue, const QString &endDateValue,
                                                      const Platform::CancellationToken &cancellationToken) const
    -> std::optional<DailyWeatherResponse>
{
    static const ProviderLogTexts texts =
        Texts(QStringLiteral("Fetching yesterday's daily forecast"), QStringLiteral("yesterday's daily forecast"),
              QStringLiteral("Yesterday's daily forecast"), QStringLiteral("yesterday's daily forecast"),
              QStringLiteral(" from {StartDate} to {EndDate}"));
    // Both lists have the same order here: the coordinates, the start date, the end date. The
    // suffix names the dates in that order too.
    return Fetch<DailyWeatherResponse>(ProviderRequest{_baseHistoricalUrl + YesterdayDailyVariables,
                                                       {latitude, longitude, startDateValue, endDateValue},
                                                       {latitude, longitude, startDateValue, endDateValue},
                                                       {}},
                                       texts, cancellationToken);
}

// Uses the air-quality address, which belongs to a different endpoint from the forecasts, and
// requests current values only.
auto OpenMeteoService::GetCurrentAirQualityAsync(const QString &latitude, const QString &longitude,
                                                 const Platform::CancellationToken &cancellationToken) const
    -> std::optional<AirQualityResponse>
{
    static const ProviderLogTexts texts = Texts(QStringLiteral("Fetching air quality data"), QStringLiteral("air quality"),
                                                QStringLiteral("Air quality"), QStringLiteral("air quality"), {});
    return Fetch<AirQualityResponse>(
        ProviderRequest{_baseAqiUrl + AqiVariables, {latitude, longitude}, {latitude, longitude}, {}}, texts,
        cancellationToken);
}

} // namespace Corvanel::Weather::Services
