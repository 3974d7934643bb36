// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Caching/CacheService.h"

#include "app/Services/Caching/YesterdayForecastLists.h"

namespace Corvanel::Weather::Services::Caching {

// Yesterday's daily values (the last three days), dated with the day they were saved.
class YesterdayDailyCacheService final : public CacheService<DailyForecastList> {
public:
    static constexpr const char *DefaultFileName = "yesterday_daily_forecast_cache.json";

    YesterdayDailyCacheService(const QString &fileName, std::shared_ptr<Platform::ILogger> logger, QString cacheDirectory,
         std::shared_ptr<const Platform::IClock> clock = {});

    std::string Serialize(const Envelope &envelope) const override;
    std::optional<Envelope> Deserialize(const QByteArray &text) const override;
};

} // namespace Corvanel::Weather::Services::Caching
