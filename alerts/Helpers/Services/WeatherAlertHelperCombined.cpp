// SPDX-License-Identifier: MIT
// The combined query: the services of the coordinate's region, all at once.
#include "alerts/Helpers/Services/AlertServiceSelection.h"
#include "alerts/Helpers/Services/WeatherAlertAnswers.h"
#include "alerts/Helpers/Services/WeatherAlertHelper.h"
#include "alerts/Models/Implementation/WeatherAlerts/CoordinateText.h"
#include "alerts/Services/AlertWorkers.h"

#include "platform/Threading/OperationCanceledException.h"

#include <functional>
#include <vector>

namespace Corvanel::Weather::Helpers::Services {

using Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation;

namespace {

template <class T>
std::shared_ptr<T> Slot(std::optional<T>&& answer)
{
    return answer ? std::make_shared<T>(std::move(*answer)) : nullptr;
}

// Waits for every started query, then reports a cancelled start as the whole call's end. Other
// failures cannot come from the services, which turn each into a missing answer; one that does
// (a logger that throws) is passed on.
void AwaitAll(const std::vector<Platform::Task<void>>& queries)
{
    for (const auto& query : queries)
        query.Wait();
    std::exception_ptr failure;
    for (const auto& query : queries) {
        const auto error = query.Exception();
        if (!error)
            continue;
        try {
            std::rethrow_exception(error);
        } catch (const Platform::OperationCanceledException&) {
            throw;
        } catch (...) {
            if (!failure)
                failure = error;
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

std::optional<CombinedWeatherAlertInformation> WeatherAlertHelper::BuildCombinedAlertsAsync(
    const QString& latitude, const QString& longitude, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token, const QString& provinceCode, const QString& stateCode) const
{
    Required(logger);
    const auto lat = Models::Implementation::WeatherAlerts::ParseCoordinate(latitude);
    const auto lon = Models::Implementation::WeatherAlerts::ParseCoordinate(longitude);
    if (!lat || !lon) {
        logger->LogWarning(QStringLiteral("Invalid coordinates provided: ({Latitude}, {Longitude})"), latitude, longitude);
        return std::nullopt;
    }

    const auto selection = AlertServiceSelection::For(*lat, *lon, provinceCode, stateCode);
    logger->LogDebug(QStringLiteral("Detected region: {Region} for coordinates ({Latitude}, {Longitude})"),
                     Platform::LogToken{QString::fromLatin1(WeatherRegionName(selection.Region))}, latitude, longitude);

    // Each query writes only its own slot; the slots are read after every query has ended. The
    // queries hold the slots and run on this helper, which outlives them since this call waits.
    const auto answers = std::make_shared<WeatherAlertAnswers>();
    std::vector<Platform::Task<void>> queries;
    const auto workers = Weather::Services::AlertWorkers();
    const auto start = [&](std::function<void()> query) { queries.push_back(workers->Run(std::move(query), token)); };
    try {
        start([=, this] { answers->Gdacs = Slot(GetGdacsAlertsAsync(latitude, longitude, logger, token)); });
        start([=, this] {
            answers->Emsc = Slot(
                GetEmscAlertsAsync(latitude, longitude, AlertServiceSelection::EmscRadiusKm, logger, token));
        });
        for (const auto& note : selection.Notes)
            logger->LogDebug(note);
        if (selection.Nws)
            start([=, this] { answers->Nws = Slot(GetNwsAlertsAsync(latitude, longitude, logger, token)); });
        if (selection.EnvironmentCanada())
            start([=, this, code = selection.ProvinceCode] {
                answers->EnvironmentCanada = Slot(GetEnvironmentCanadaAlertsAsync(latitude, longitude, code, logger, token));
            });
        if (selection.Meteoalarm)
            start([=, this] { answers->Meteoalarm = Slot(GetMeteoalarmAlertsAsync(latitude, longitude, logger, token)); });
        if (selection.Dwd)
            start([=, this] { answers->Dwd = Slot(GetDwdAlertsAsync(latitude, longitude, logger, token)); });
        if (selection.Bom())
            start([=, this, code = selection.StateCode] {
                answers->Bom = Slot(GetBomAlertsAsync(latitude, longitude, code, logger, token));
            });
    } catch (...) {
        for (const auto& query : queries)
            query.Wait();
        throw;
    }
    AwaitAll(queries);

    auto merged = answers->Merge(latitude, longitude);
    if (!merged)
        logger->LogDebug(QStringLiteral("No alerts available from any service for ({Latitude}, {Longitude})"), latitude,
                         longitude);
    return merged;
}

} // namespace Corvanel::Weather::Helpers::Services
