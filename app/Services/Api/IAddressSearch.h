// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/Task.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Services::Api {

// The address search the location route uses: the search text and a country code ("us" or
// "ca") give the matches in the service's order, or none when nothing was found or the search
// failed (it logs its own failures through the logger it is given and never fails the task).
class IAddressSearch {
public:
    using AddressLocationModel = Models::Implementation::Geocoding::AddressLocationModel;
    using Matches = std::optional<std::vector<std::shared_ptr<AddressLocationModel>>>;

    virtual ~IAddressSearch() = default;
    virtual Platform::Task<Matches> BuildAddressLocationsAsync(const QString &query, const QString &countryCode,
                                                               std::shared_ptr<Platform::ILogger> logger,
                                                               const Platform::CancellationToken &token) = 0;
};

} // namespace Corvanel::Weather::Services::Api
