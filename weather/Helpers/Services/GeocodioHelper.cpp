// SPDX-License-Identifier: MIT
#include "weather/Helpers/Services/GeocodioHelper.h"

#include "weather/Services/GeocodioService.h"

namespace Corvanel::Weather::Helpers::Services {

// Searches places and tests a key through Geocodio by building a new service object for each call
// around the one HTTP client made here. The search result is then mapped one to one into place
// records, while the key test returns the service's verdict unchanged. The client is built from
// the stored _environment, not from the parameter, which has already been moved from, so
// _environment must stay declared before _sharedHttpClient.
GeocodioHelper::GeocodioHelper(ProviderEnvironment environment)
    : _environment(std::move(environment))
    , _sharedHttpClient(std::make_shared<Platform::HttpClient>(_environment.TransportOrDefault()))
{
    // This is the looser bound, since both calls below also give the service a token limited to
    // CallLimit.
    _sharedHttpClient->SetTimeout(ClientTimeout);
}

AddressLocations GeocodioHelper::BuildAddressLocationsAsync(const QString &apiKey, const QString &query,
                                                            const QString &country,
                                                            const std::shared_ptr<Platform::ILogger> &logger,
                                                            const Platform::CancellationToken &token) const
{
    const Weather::Services::GeocodioService service(_sharedHttpClient, apiKey, logger, _environment.Endpoints);
    const auto answer = service.GetLocationsAsync(query, country, token.WithTimeout(CallLimit));
    if (!answer || !answer->Results)
        return std::nullopt;
    std::vector<std::shared_ptr<Models::Implementation::Geocoding::AddressLocationModel>> places;
    places.reserve(answer->Results->size());
    // Null entries are passed on, not skipped, so three results with one null still give three
    // places.
    for (const auto &result : *answer->Results)
        places.push_back(std::make_shared<Models::Implementation::Geocoding::AddressLocationModel>(result.get()));
    return places;
}

bool GeocodioHelper::TestApiKeyAsync(const QString &apiKey, const std::shared_ptr<Platform::ILogger> &logger,
                                     const Platform::CancellationToken &token) const
{
    const Weather::Services::GeocodioService service(_sharedHttpClient, apiKey, logger, _environment.Endpoints);
    return service.TestApiKey(token.WithTimeout(CallLimit));
}

} // namespace Corvanel::Weather::Helpers::Services
