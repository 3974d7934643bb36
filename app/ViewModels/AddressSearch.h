// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Logging/ILogger.h"
#include "platform/Threading/Task.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::ViewModels {

using AddressLocationPointer = std::shared_ptr<Models::Implementation::Geocoding::AddressLocationModel>;
using AddressMatches = std::optional<std::vector<AddressLocationPointer>>;

// The address search the add-location dialog uses: query and country code ("us" or "ca") to the
// matches in the service's order, or none. It logs its own failures through the given logger
// and completes on any thread.
using AddressSearch = std::function<Platform::Task<AddressMatches>(
    const QString &query, const QString &countryCode, std::shared_ptr<Platform::ILogger> logger)>;

} // namespace Corvanel::Weather::ViewModels
