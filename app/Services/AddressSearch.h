// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/Task.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Services {

using AddressLocationPointer = std::shared_ptr<Models::Implementation::Geocoding::AddressLocationModel>;
using AddressMatches = std::optional<std::vector<AddressLocationPointer>>;

// The address search of the REST API's location route and of the add-location dialog: the search
// text and a country code ("us" or "ca") give the matches in the service's order, or none when
// nothing was found or the search failed. It logs its own failures through the given logger;
// the token lets the caller end the request early. Header only: the API uses it without linking
// the services library.
using AddressSearch = std::function<Platform::Task<AddressMatches>(
    const QString &query, const QString &countryCode, std::shared_ptr<Platform::ILogger> logger,
    const Platform::CancellationToken &token)>;

} // namespace Corvanel::Weather::Services
