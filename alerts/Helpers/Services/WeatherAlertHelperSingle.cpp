// SPDX-License-Identifier: MIT
// The operations that ask one service alone.
#include "alerts/Helpers/Services/WeatherAlertHelper.h"

namespace Corvanel::Weather::Helpers::Services {

using Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation;
namespace Alert = Models::Services::WeatherAlert;

// Asks a single service on the calling thread, without AlertWorkers, region detection or parsing
// of the coordinate texts. Five of the methods follow one pattern: check the logger, query through
// the matching Get method, then either log a Debug line and return none, or wrap the answer in a
// combined record with the other services null. The EMSC and DWD methods instead log first and
// hand back the service's own answer. In each method Required runs before the query, so a null
// logger throws before anything is asked.
std::optional<CombinedWeatherAlertInformation> WeatherAlertHelper::BuildMeteoalarmAlertsAsync(
    const QString& latitude, const QString& longitude, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    // Required is evaluated as an argument, before the query's body starts; the logger can
    // therefore be used without another check below.
    const auto answer = GetMeteoalarmAlertsAsync(latitude, longitude, Required(logger), token);
    if (!answer) {
        logger->LogDebug(QStringLiteral("No Meteoalarm alerts available for ({Latitude}, {Longitude})"), latitude, longitude);
        return std::nullopt;
    }
    // The constructor takes its answers by position: Meteoalarm, NWS, GDACS, Environment Canada,
    // BOM, EMSC, DWD, the same order as in WeatherAlertAnswers::Merge. The pointer refers to the
    // local answer and is valid only until this method returns.
    return CombinedWeatherAlertInformation(&*answer, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, latitude,
                                           longitude);
}

std::optional<CombinedWeatherAlertInformation> WeatherAlertHelper::BuildNwsAlertsAsync(
    const QString& latitude, const QString& longitude, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    const auto answer = GetNwsAlertsAsync(latitude, longitude, Required(logger), token);
    // This tests only whether there is an answer. One that holds no alerts still goes on to become
    // a record.
    if (!answer) {
        logger->LogDebug(QStringLiteral("No NWS alerts available for ({Latitude}, {Longitude})"), latitude, longitude);
        return std::nullopt;
    }
    // NWS is the second position.
    return CombinedWeatherAlertInformation(nullptr, &*answer, nullptr, nullptr, nullptr, nullptr, nullptr, latitude,
                                           longitude);
}

std::optional<CombinedWeatherAlertInformation> WeatherAlertHelper::BuildGdacsAlertsAsync(
    const QString& latitude, const QString& longitude, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    const auto answer = GetGdacsAlertsAsync(latitude, longitude, Required(logger), token);
    if (!answer) {
        logger->LogDebug(QStringLiteral("No GDACS alerts available for ({Latitude}, {Longitude})"), latitude, longitude);
        return std::nullopt;
    }
    // GDACS is the third position.
    return CombinedWeatherAlertInformation(nullptr, nullptr, &*answer, nullptr, nullptr, nullptr, nullptr, latitude,
                                           longitude);
}

std::optional<CombinedWeatherAlertInformation> WeatherAlertHelper::BuildEnvironmentCanadaAlertsAsync(
    const QString& latitude, const QString& longitude, const QString& provinceCode,
    const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const
{
    // Unlike the combined query, a null province code is not replaced from the coordinate's box,
    // so a caller who wants that must look the code up first.
    const auto answer = GetEnvironmentCanadaAlertsAsync(latitude, longitude, provinceCode, Required(logger), token);
    if (!answer) {
        logger->LogDebug(
            QStringLiteral("No Environment Canada alerts available for ({Latitude}, {Longitude}) in province {ProvinceCode}"),
            latitude, longitude, provinceCode);
        return std::nullopt;
    }
    // Environment Canada is the fourth position.
    return CombinedWeatherAlertInformation(nullptr, nullptr, nullptr, &*answer, nullptr, nullptr, nullptr, latitude,
                                           longitude);
}

std::optional<CombinedWeatherAlertInformation> WeatherAlertHelper::BuildBomAlertsAsync(
    const QString& latitude, const QString& longitude, const QString& stateCode,
    const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const
{
    // The state code also goes through as given, with no lookup when it is null.
    const auto answer = GetBomAlertsAsync(latitude, longitude, stateCode, Required(logger), token);
    if (!answer) {
        logger->LogDebug(QStringLiteral("No BOM alerts available for ({Latitude}, {Longitude}) in state {StateCode}"),
                         latitude, longitude, stateCode);
        return std::nullopt;
    }
    // BOM is the fifth position, followed by EMSC and DWD.
    return CombinedWeatherAlertInformation(nullptr, nullptr, nullptr, nullptr, &*answer, nullptr, nullptr, latitude,
                                           longitude);
}

std::optional<Alert::Emsc::EmscResponse> WeatherAlertHelper::BuildEmscAlertsAsync(
    const QString& latitude, const QString& longitude, int radiusKm, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    // Required returns the logger it checked, so the log call can hang on it, and the plain logger
    // passed on below is known to be non-null.
    Required(logger)->LogInformation(
        QStringLiteral("Building EMSC earthquake alerts for ({Latitude}, {Longitude}) within {Radius}km"), latitude,
        longitude, radiusKm);
    // A missing answer is returned as it is, with no Debug line from this method.
    return GetEmscAlertsAsync(latitude, longitude, radiusKm, logger, token);
}

std::optional<Alert::Dwd::DwdAlertsResponse> WeatherAlertHelper::BuildDwdAlertsAsync(
    const QString& latitude, const QString& longitude, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    // The IsInGermany test is not applied here: DWD is asked for whatever coordinate the caller
    // gives.
    Required(logger)->LogInformation(QStringLiteral("Building DWD weather warnings for ({Latitude}, {Longitude})"),
                                     latitude, longitude);
    return GetDwdAlertsAsync(latitude, longitude, logger, token);
}

} // namespace Corvanel::Weather::Helpers::Services
