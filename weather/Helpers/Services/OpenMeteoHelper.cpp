// SPDX-License-Identifier: MIT
#include "weather/Helpers/Services/OpenMeteoHelper.h"

#include "weather/Models/Implementation/ForecastMappingException.h"
#include "weather/Models/Implementation/WeatherForecast/ForecastTime.h"

namespace Corvanel::Weather::Helpers::Services {

namespace {
namespace ForecastTime = Models::Implementation::WeatherForecast::ForecastTime;
using Models::Implementation::ForecastMappingException;

// The request asked for the block, and for the time series of an hourly or daily one: an
// answer without it is that builder's mapping error, never an empty result.
template <class Block>
const Block &RequireBlock(const std::shared_ptr<Block> &block, const char *subject, const char *key)
{
    // For the air quality the text reads: The answer for the air quality has no "current" block.
    if (!block)
        throw ForecastMappingException(std::string("The answer for ") + subject + " has no \"" + key + "\" block.");
    return *block;
}

// Tells a missing series from an empty one: without HasTime it throws, while a present but empty
// Time passes and is left to the caller. The returned reference points into the answer's block, so
// the answer must outlive its use.
template <class Block>
const Block &RequireSeriesBlock(const std::shared_ptr<Block> &block, const char *subject, const char *key)
{
    const Block &present = RequireBlock(block, subject, key);
    if (!present.HasTime)
        throw ForecastMappingException(std::string("The \"") + key + "\" block of the answer for " + subject
                                       + " has no \"time\" series.");
    return present;
}

// Sets the client up completely before the constructor stores it in a const member, so the
// requests that share it find the same settings.
std::shared_ptr<Platform::HttpClient> MakeSharedClient(const ProviderEnvironment &environment)
{
    auto client = std::make_shared<Platform::HttpClient>(environment.TransportOrDefault());
    // This is the only time limit the helper itself sets; the builders pass the caller's token on
    // as it is.
    client->SetTimeout(OpenMeteoHelper::RequestTimeout);
    client->SetConnectionClose(false);
    return client;
}

} // namespace

// Both the clock and the client are taken from _environment, so it must stay the first of the
// three members in the class; members are initialised in declaration order, not in the order of
// this list.
OpenMeteoHelper::OpenMeteoHelper(ProviderEnvironment environment)
    : _environment(std::move(environment))
    , _clock(_environment.ClockOrDefault())
    , _sharedHttpClient(MakeSharedClient(_environment))
{
}

// A service is made per call because the logger belongs to the caller, while the client and its
// settings are shared by all of them.
Weather::Services::OpenMeteoService OpenMeteoHelper::CreateService(const Logger &logger) const
{
    return Weather::Services::OpenMeteoService(_sharedHttpClient, logger, _environment.Endpoints);
}

// The flag is tested, not the value, because an offset of 0 is a real one: a location on UTC must
// not fall back to the machine's zone.
QDateTime OpenMeteoHelper::LocationNow(const Models::Services::OpenMeteo::Base::BaseResponse &answer) const
{
    // The answer's times are the location's; the machine's zone only stands in when the answer
    // names no offset.
    return ForecastTime::LocationNow(_clock->UtcNow(),
                                     answer.HasUtcOffsetSeconds ? std::optional<int>(answer.UtcOffsetSeconds)
                                                                : std::nullopt,
                                     _clock->LocalNow());
}

std::shared_ptr<OpenMeteoHelper::DetailedForecastPoint> OpenMeteoHelper::BuildCurrentForecastAsync(
    const QString &latitude, const QString &longitude, const Logger &logger, const Token &token) const
{
    const auto answer = CreateService(logger).GetCurrentWeatherAsync(latitude, longitude, token);
    // A failed request ends here as null; an answer without its "current" block goes on and throws
    // in RequireBlock.
    if (!answer)
        return nullptr;
    return std::make_shared<DetailedForecastPoint>(&RequireBlock(answer->Current, "the current conditions", "current"));
}

OpenMeteoHelper::HourlyForecast OpenMeteoHelper::BuildHourlyForecastAsync(const QString &latitude,
                                                                          const QString &longitude,
                                                                          const Logger &logger,
                                                                          const Token &token) const
{
    // The subject text is used only in the error message, where it tells this request apart from
    // the archive one that shares the same mapping.
    return InternalBuildHourlyForecast(CreateService(logger).GetHourlyForecastAsync(latitude, longitude, token),
                                       "the hourly forecast");
}

OpenMeteoHelper::DailyForecast OpenMeteoHelper::BuildDailyForecastAsync(const QString &latitude,
                                                                        const QString &longitude, int forecastDays,
                                                                        const Logger &logger, const Token &token) const
{
    return InternalBuildDailyForecast(
        CreateService(logger).GetDailyForecastAsync(latitude, longitude, forecastDays, token), "the daily forecast");
}

OpenMeteoHelper::HourlyForecast OpenMeteoHelper::BuildYesterdayHourlyForecastAsync(
    const QString &latitude, const QString &longitude, const QString &dateValue, const Logger &logger,
    const Token &token) const
{
    // The archive hours go through the same flagging as today's, so with a date before the
    // location's present day no hour is marked current.
    return InternalBuildHourlyForecast(
        CreateService(logger).GetYesterdayHourlyForecastAsync(latitude, longitude, dateValue, token),
        "yesterday's hours");
}

OpenMeteoHelper::DailyForecast OpenMeteoHelper::BuildYesterdayDailyForecastAsync(
    const QString &latitude, const QString &longitude, const QString &startDateValue, const QString &endDateValue,
    const Logger &logger, const Token &token) const
{
    // The date range is handed on unchecked; the mapping makes one record per day that the answer
    // lists, however many days were asked for.
    return InternalBuildDailyForecast(CreateService(logger).GetYesterdayDailyForecastAsync(
                                          latitude, longitude, startDateValue, endDateValue, token),
                                      "yesterday's days");
}

std::optional<OpenMeteoHelper::AirQualityPoint> OpenMeteoHelper::BuildAirQualityPointAsync(
    const QString &latitude, const QString &longitude, const Logger &logger, const Token &token) const
{
    const auto answer = CreateService(logger).GetCurrentAirQualityAsync(latitude, longitude, token);
    if (!answer)
        return std::nullopt;
    // There is no time series to require here: the block holds a single set of values, so
    // RequireBlock is enough.
    return AirQualityPoint(&RequireBlock(answer->Current, "the air quality", "current"));
}

OpenMeteoHelper::HourlyForecast OpenMeteoHelper::InternalBuildHourlyForecast(
    const std::optional<Weather::Services::OpenMeteoService::HourlyWeatherResponse> &answer, const char *subject) const
{
    // This has to come first, as both the block and LocationNow are read from the answer itself.
    if (!answer)
        return std::nullopt;
    const auto &block = RequireSeriesBlock(answer->Hourly, subject, "hourly");
    // Returning none here means a caller that gets a list can rely on at least one entry in it.
    if (block.Time.empty())
        return std::nullopt;
    // The minutes are literal zeros, so 14:37 at the location gives a text ending in T14:00. It is
    // compared as text with each Time entry, so the pattern must match the form of the series
    // exactly or no hour is flagged.
    const QString currentHour = LocationNow(*answer).toString(QStringLiteral("yyyy-MM-dd'T'HH:00"));
    std::vector<std::shared_ptr<HourlyForecastPoint>> hours;
    hours.reserve(block.Time.size());
    // Each record gets the whole block and its own index, which keeps the records in the order of
    // Time.
    for (std::size_t i = 0; i < block.Time.size(); ++i)
        hours.push_back(std::make_shared<HourlyForecastPoint>(&block, static_cast<int>(i), block.Time[i] == currentHour));
    return hours;
}

OpenMeteoHelper::DailyForecast OpenMeteoHelper::InternalBuildDailyForecast(
    const std::optional<Weather::Services::OpenMeteoService::DailyWeatherResponse> &answer, const char *subject) const
{
    if (!answer)
        return std::nullopt;
    const auto &block = RequireSeriesBlock(answer->Daily, subject, "daily");
    if (block.Time.empty())
        return std::nullopt;
    // Worked out once before the loop, so all days are compared with the same date even if
    // midnight passes meanwhile. Unlike the hourly mapping, the record gets the text and not a
    // ready flag.
    const QString today = LocationNow(*answer).date().toString(QStringLiteral("yyyy-MM-dd"));
    std::vector<std::shared_ptr<DailyForecastPoint>> days;
    days.reserve(block.Time.size());
    for (std::size_t i = 0; i < block.Time.size(); ++i)
        days.push_back(std::make_shared<DailyForecastPoint>(&block, static_cast<int>(i), today));
    return days;
}

} // namespace Corvanel::Weather::Helpers::Services
