// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Caching/CacheService.h"

#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"

namespace Corvanel::Weather::Services::Caching {

// The day's sun and moon times.
class SunMoonCacheService final : public CacheService<Models::Implementation::SunMoon::SunMoonPoint> {
public:
    // A default for callers to pass in; the constructor does not fall back to it when given an
    // empty name.
    static constexpr const char *DefaultFileName = "sunrisesunset_cache.json";

    // Leaving the clock out gives the system clock, whose local date decides whether a saved file
    // still counts.
    SunMoonCacheService(const QString &fileName, std::shared_ptr<Platform::ILogger> logger, QString cacheDirectory,
         std::shared_ptr<const Platform::IClock> clock = {});

    // Runs inside Save's try block, so a throw is logged there and does not reach the caller.
    std::string Serialize(const Envelope &envelope) const override;
    std::optional<Envelope> Deserialize(const QByteArray &text) const override;
};

} // namespace Corvanel::Weather::Services::Caching
