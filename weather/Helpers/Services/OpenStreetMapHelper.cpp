// SPDX-License-Identifier: MIT
#include "weather/Helpers/Services/OpenStreetMapHelper.h"

#include "weather/Services/OpenStreetMapService.h"

namespace Corvanel::Weather::Helpers::Services {

// Searches addresses through OpenStreetMapService over one shared HTTP client and turns the usable
// hits into place records. Each search makes its own service with the caller's logger, filters the
// hits and keeps their order.
OpenStreetMapHelper::OpenStreetMapHelper(ProviderEnvironment environment)
    : _environment(std::move(environment))
    , _sharedHttpClient(std::make_shared<Platform::HttpClient>(_environment.TransportOrDefault()))
{
    // SearchLimit on the token is shorter and so normally ends a search before this does.
    _sharedHttpClient->SetTimeout(ClientTimeout);
}

AddressLocations OpenStreetMapHelper::BuildAddressLocationsAsync(const QString &query, const QString &country,
                                                                 const std::shared_ptr<Platform::ILogger> &logger,
                                                                 const Platform::CancellationToken &token) const
{
    const Weather::Services::OpenStreetMapService service(_sharedHttpClient, logger, _environment.Endpoints);
    const auto hits = service.GetLocationsAsync(query, country, token.WithTimeout(SearchLimit));
    if (!hits)
        return std::nullopt;
    std::vector<std::shared_ptr<Models::Implementation::Geocoding::AddressLocationModel>> places;
    for (const auto &hit : *hits) {
        // A hit without usable coordinates would become a place every forecast request is sent
        // for with an empty latitude or longitude.
        if (!hit || hit->Lat.trimmed().isEmpty() || hit->Lon.trimmed().isEmpty())
            continue;
        places.push_back(std::make_shared<Models::Implementation::Geocoding::AddressLocationModel>(*hit));
    }
    // Checked after the filter, so an empty answer and one whose hits were all dropped look the
    // same to the caller. Three hits with one blank Lat give two places; three blank ones give
    // none.
    if (places.empty())
        return std::nullopt;
    return places;
}

} // namespace Corvanel::Weather::Helpers::Services
