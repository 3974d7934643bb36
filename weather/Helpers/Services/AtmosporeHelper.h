// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Helpers/Services/ProviderEnvironment.h"
#include "weather/Models/Implementation/Pollen/PollenInformation.h"

#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace Corvanel::Weather::Helpers::Services {

// The pollen forecast and the key test of the Atmospore service, with the user's own key.
// Each call has its own HTTP client and a 10 s limit (linked with the caller's token). Blocks;
// call it on a worker. The key never reaches a log line.
class AtmosporeHelper
{
public:
    static constexpr std::chrono::seconds CallLimit{10};

    explicit AtmosporeHelper(ProviderEnvironment environment = {});

    // None without a key (no request; a warning when a logger is given) or without a usable
    // answer. A blank date asks for today's local date.
    std::optional<Models::Implementation::Pollen::PollenInformation> BuildPollenForecastAsync(
        const QString &apiKey, const QString &latitude, const QString &longitude, const QString &date = {},
        int forecastDays = 1, const std::shared_ptr<Platform::ILogger> &logger = {},
        const Platform::CancellationToken &token = {}) const;

    // False for 401 and 403 and for any failure (no connection, time limit, cancellation); true
    // for every other answer. The key is sent as it is, also when empty.
    bool TestApiKeyAsync(const QString &apiKey, const std::shared_ptr<Platform::ILogger> &logger = {},
                         const Platform::CancellationToken &token = {}) const;

private:
    const ProviderEnvironment _environment;
};

} // namespace Corvanel::Weather::Helpers::Services
