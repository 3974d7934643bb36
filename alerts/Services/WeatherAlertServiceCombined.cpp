// SPDX-License-Identifier: MIT
#include "alerts/Services/AlertWorkers.h"
#include "alerts/Services/WeatherAlertService.h"

namespace Corvanel::Weather::Services {

CombinedAlertsResponse WeatherAlertService::GetCombinedAlertsAsync(const QString& latitude, const QString& longitude,
                                                                   const Platform::CancellationToken& cancellationToken) const
{
    _logger->LogDebug(QStringLiteral("Fetching combined alerts from Meteoalarm, NWS, and GDACS for ({Latitude}, {Longitude})"),
                      latitude, longitude);
    // Meteoalarm and NWS on workers, GDACS on this thread: all three are in flight at once. The
    // token goes to the calls and not to the starts, so a cancelled token still ends every call
    // with its own line. Each worker holds a copy of this service, so nothing it uses can go away.
    const auto workers = AlertWorkers();
    const auto meteoalarm = workers->Run([service = *this, latitude, longitude, cancellationToken] {
        return service.GetMeteoalarmAlertsAsync(latitude, longitude, cancellationToken);
    });
    const auto nws = workers->Run([service = *this, latitude, longitude, cancellationToken] {
        return service.GetNwsAlertsAsync(latitude, longitude, cancellationToken);
    });
    CombinedAlertsResponse answers;
    answers.Gdacs = GetGdacsAlertsAsync(latitude, longitude, cancellationToken);
    answers.Meteoalarm = meteoalarm.Get();
    answers.Nws = nws.Get();
    return answers;
}

} // namespace Corvanel::Weather::Services
