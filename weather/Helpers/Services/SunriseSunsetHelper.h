// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Helpers/Services/ProviderEnvironment.h"
#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"

#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Helpers::Services {

// The day's sun and moon times from the sunrise-sunset service (no key). Each call has its own
// HTTP client; the caller's token is the working limit. Blocks; call it on a worker.
class SunriseSunsetHelper
{
public:
    explicit SunriseSunsetHelper(ProviderEnvironment environment = {});

    // None when no answer came or it has no "results" (whatever its "status" says).
    std::optional<Models::Implementation::SunMoon::SunMoonPoint> BuildSunMoonPointAsync(
        const QString &latitude, const QString &longitude, const std::shared_ptr<Platform::ILogger> &logger = {},
        const Platform::CancellationToken &token = {}) const;

private:
    const ProviderEnvironment _environment;
};

} // namespace Corvanel::Weather::Helpers::Services
