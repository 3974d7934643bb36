// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Caching/CacheService.h"

#include "weather/Models/Implementation/Pollen/PollenInformation.h"

namespace Corvanel::Weather::Services::Caching {

// The day's pollen forecast.
class PollenCacheService final : public CacheService<Models::Implementation::Pollen::PollenInformation> {
public:
    // Not applied by the constructor: whoever creates the service passes this or another name.
    static constexpr const char *DefaultFileName = "pollen_cache.json";

    // An empty clock makes the base use the system clock; pass one to control which day counts as
    // today.
    PollenCacheService(const QString &fileName, std::shared_ptr<Platform::ILogger> logger, QString cacheDirectory,
         std::shared_ptr<const Platform::IClock> clock = {});

    // Called by the base's Save before the file is touched, so a throw here leaves the old file in
    // place.
    std::string Serialize(const Envelope &envelope) const override;
    std::optional<Envelope> Deserialize(const QByteArray &text) const override;
};

} // namespace Corvanel::Weather::Services::Caching
