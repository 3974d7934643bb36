// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Helpers/Services/OpenStreetMapHelper.h"
#include "weather/Helpers/Services/ProviderEnvironment.h"

#include "platform/Http/HttpClient.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <chrono>
#include <memory>

namespace Corvanel::Weather::Helpers::Services {

// Address search through the Geocodio service with the user's key, and its key test, on one
// shared HTTP client; each call is bounded by 10 s (linked with the caller's token). Blocks;
// call it on a worker. The key never reaches a log line.
class GeocodioHelper
{
public:
    static constexpr std::chrono::seconds ClientTimeout{30};
    static constexpr std::chrono::seconds CallLimit{10};

    explicit GeocodioHelper(ProviderEnvironment environment = {});

    // One place per result in the answer's order (a null result gives a place without data);
    // an empty list for "results": []; none when the search failed or has no "results".
    AddressLocations BuildAddressLocationsAsync(const QString &apiKey, const QString &query, const QString &country,
                                                const std::shared_ptr<Platform::ILogger> &logger = {},
                                                const Platform::CancellationToken &token = {}) const;
    // False for 401 and 403 and for any failure; true for every other answer.
    bool TestApiKeyAsync(const QString &apiKey, const std::shared_ptr<Platform::ILogger> &logger = {},
                         const Platform::CancellationToken &token = {}) const;

private:
    const ProviderEnvironment _environment;
    const std::shared_ptr<Platform::HttpClient> _sharedHttpClient;
};

} // namespace Corvanel::Weather::Helpers::Services
