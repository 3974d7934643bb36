// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Helpers/Services/ProviderEnvironment.h"
#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"

#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace Corvanel::Weather::Helpers::Services {

// Sun and moon data from the IpGeolocation astronomy service with the user's key, and its key
// test. Each call has its own HTTP client and a 10 s limit (linked with the caller's token).
// Blocks; call it on a worker. The key never reaches a log line.
class IpGeoHelper
{
public:
    static constexpr std::chrono::seconds CallLimit{10};

    explicit IpGeoHelper(ProviderEnvironment environment = {});

    // None without a key (no request; a warning when a logger is given), without an answer or
    // without its "astronomy" object.
    std::optional<Models::Implementation::SunMoon::SunMoonPoint> BuildSunMoonPointAsync(
        const QString &ipGeoApiKey, const QString &latitude, const QString &longitude,
        const std::shared_ptr<Platform::ILogger> &logger = {}, const Platform::CancellationToken &token = {}) const;
    // False for 401 and 403 and for any failure; true for every other answer.
    bool TestApiKeyAsync(const QString &apiKey, const std::shared_ptr<Platform::ILogger> &logger = {},
                         const Platform::CancellationToken &token = {}) const;

private:
    const ProviderEnvironment _environment;
};

} // namespace Corvanel::Weather::Helpers::Services
