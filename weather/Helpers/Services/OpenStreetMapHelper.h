// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Helpers/Services/ProviderEnvironment.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"

#include "platform/Http/HttpClient.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Helpers::Services {

using AddressLocations =
    std::optional<std::vector<std::shared_ptr<Models::Implementation::Geocoding::AddressLocationModel>>>;

// The address search: a free-text query and a country code ("us", "ca") to candidate places,
// through one shared HTTP client. Blocks until the search has ended (10 s at most); call it on
// a worker. Thread-safe.
class OpenStreetMapHelper
{
public:
    static constexpr std::chrono::seconds ClientTimeout{30};
    static constexpr std::chrono::seconds SearchLimit{10};

    explicit OpenStreetMapHelper(ProviderEnvironment environment = {});

    // The places in the answer's order. Hits that are null or lack either coordinate are
    // dropped; none when no place is left, or the search failed (logged through logger).
    AddressLocations BuildAddressLocationsAsync(const QString &query, const QString &country,
                                                const std::shared_ptr<Platform::ILogger> &logger = {},
                                                const Platform::CancellationToken &token = {}) const;

private:
    const ProviderEnvironment _environment;
    const std::shared_ptr<Platform::HttpClient> _sharedHttpClient;
};

} // namespace Corvanel::Weather::Helpers::Services
