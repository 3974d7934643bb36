// SPDX-License-Identifier: MIT
#include "alerts/Helpers/Services/WeatherAlertHelper.h"

#include "alerts/Services/WeatherAlertService.h"

#include "platform/Endpoints/InstalledEndpoints.h"
#include "platform/Http/CurlTransport.h"

#include <stdexcept>

namespace Corvanel::Weather::Helpers::Services {

using Weather::Services::WeatherAlertService;
namespace Alert = Models::Services::WeatherAlert;

// Holds the shared HTTP client and endpoints, and runs one query per service on top of them. Each
// Get method builds a short-lived WeatherAlertService from the client, the caller's logger and the
// endpoints, then returns that service's optional answer as it came. The Build methods call these,
// either directly or from worker threads in the combined query. The constructor sets up both
// members and the Get methods only read them, so several queries can run on one helper at once.
WeatherAlertHelper& WeatherAlertHelper::Shared()
{
    // Never destroyed: a query still running at exit keeps a client to finish on.
    static auto* const shared =
        new WeatherAlertHelper(std::make_shared<Platform::CurlTransport>(), Platform::InstalledEndpoints::Load());
    return *shared;
}

// Takes over both arguments: the transport moves into the client, the endpoints into the member
// that every query passes on.
WeatherAlertHelper::WeatherAlertHelper(std::shared_ptr<Platform::IHttpTransport> transport,
                                       Platform::ServiceEndpoints endpoints)
    : _sharedHttpClient(std::make_shared<Platform::HttpClient>(std::move(transport)))
    , _endpoints(std::move(endpoints))
{
    // Set once, before any query can reach the client, so that all requests share the limit and no
    // query has to change the client while others use it.
    _sharedHttpClient->SetTimeout(RequestTimeout);
}

// Returns the very reference it was given, so a caller can check the logger inside an argument
// list or chain a log call onto it.
const std::shared_ptr<Platform::ILogger>& WeatherAlertHelper::Required(const std::shared_ptr<Platform::ILogger>& logger)
{
    if (!logger)
        throw std::invalid_argument("the weather alert helper needs the caller's logger");
    return logger;
}

// Like the other Get methods it does not check the logger; the Build methods pass it through
// Required first.
std::optional<Alert::Meteoalarm::MeteoalarmResponse> WeatherAlertHelper::GetMeteoalarmAlertsAsync(
    const QString& latitude, const QString& longitude, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    // The service is a temporary that lives until the end of this statement, so it outlasts the
    // call made on it.
    return WeatherAlertService(_sharedHttpClient, logger, _endpoints).GetMeteoalarmAlertsAsync(latitude, longitude, token);
}

std::optional<Alert::Nws::NwsAlertsResponse> WeatherAlertHelper::GetNwsAlertsAsync(
    const QString& latitude, const QString& longitude, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    return WeatherAlertService(_sharedHttpClient, logger, _endpoints).GetNwsAlertsAsync(latitude, longitude, token);
}

std::optional<Alert::Gdacs::GdacsResponse> WeatherAlertHelper::GetGdacsAlertsAsync(
    const QString& latitude, const QString& longitude, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    return WeatherAlertService(_sharedHttpClient, logger, _endpoints).GetGdacsAlertsAsync(latitude, longitude, token);
}

std::optional<Alert::EnvironmentCanada::EnvironmentCanadaResponse> WeatherAlertHelper::GetEnvironmentCanadaAlertsAsync(
    const QString& latitude, const QString& longitude, const QString& provinceCode,
    const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const
{
    // The code is not filled in here: a null one reaches the service as null, because the box
    // lookup belongs to AlertServiceSelection::For.
    return WeatherAlertService(_sharedHttpClient, logger, _endpoints)
        .GetEnvironmentCanadaAlertsAsync(latitude, longitude, provinceCode, token);
}

std::optional<Alert::Bom::BomAlertsResponse> WeatherAlertHelper::GetBomAlertsAsync(
    const QString& latitude, const QString& longitude, const QString& stateCode,
    const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const
{
    return WeatherAlertService(_sharedHttpClient, logger, _endpoints).GetBomAlertsAsync(latitude, longitude, stateCode, token);
}

std::optional<Alert::Emsc::EmscResponse> WeatherAlertHelper::GetEmscAlertsAsync(
    const QString& latitude, const QString& longitude, int radiusKm, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    // The combined query passes EmscRadiusKm (500) as the radius; BuildEmscAlertsAsync passes its
    // caller's value.
    return WeatherAlertService(_sharedHttpClient, logger, _endpoints).GetEmscAlertsAsync(latitude, longitude, radiusKm, token);
}

std::optional<Alert::Dwd::DwdAlertsResponse> WeatherAlertHelper::GetDwdAlertsAsync(
    const QString& latitude, const QString& longitude, const std::shared_ptr<Platform::ILogger>& logger,
    const Platform::CancellationToken& token) const
{
    return WeatherAlertService(_sharedHttpClient, logger, _endpoints).GetDwdAlertsAsync(latitude, longitude, token);
}

} // namespace Corvanel::Weather::Helpers::Services
