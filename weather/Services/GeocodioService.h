// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Geocodio/Response/GeocodioResponse.h"

#include "platform/Client/ProviderClient.h"
#include "platform/Endpoints/ServiceEndpoints.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Services {

// Client of the Geocodio forward geocoding. The key is a query value of the address, which
// never reaches a log line. Blocks until each request has ended.
class GeocodioService : public Platform::ProviderClient
{
public:
    using GeocodioResponse = Models::Services::Geocodio::Response::GeocodioResponse;

    GeocodioService(std::shared_ptr<Platform::HttpClient> httpClient, QString token,
                    std::shared_ptr<Platform::ILogger> logger, const Platform::ServiceEndpoints &endpoints = {});

    std::optional<GeocodioResponse> GetLocationsAsync(const QString &query, const QString &country,
                                                      const Platform::CancellationToken &cancellationToken = {}) const;
    // False for 401 and 403 and for any failure; true for every other answer.
    bool TestApiKey(const Platform::CancellationToken &cancellationToken = {}) const;

private:
    const QString _token;
    const QString _geocodioUrl;
    const QString _testUrl;
};

} // namespace Corvanel::Weather::Services
