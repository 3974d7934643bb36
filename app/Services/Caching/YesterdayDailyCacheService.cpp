// SPDX-License-Identifier: MIT
#include "app/Services/Caching/YesterdayDailyCacheService.h"

#include "app/Services/Caching/CacheEnvelopeJson.h"
#include "app/Services/Caching/ForecastRecordFields.h"

namespace Corvanel::Weather::Services::Caching {

// Passes its arguments on; the base keeps the folder, file name, logger and clock.
YesterdayDailyCacheService::YesterdayDailyCacheService(const QString &fileName, std::shared_ptr<Platform::ILogger> logger,
                                                         QString cacheDirectory, std::shared_ptr<const Platform::IClock> clock)
    : CacheService(fileName, std::move(logger), std::move(cacheDirectory), std::move(clock))
{
}

std::string YesterdayDailyCacheService::Serialize(const Envelope &envelope) const
{
    // The data are a list, not one record, so each point is written through the shared daily field
    // table.
    return CacheEnvelopeJson::Write(envelope, [](CacheJsonWriter &writer, const DailyForecastList &points) {
        WriteRecordList(writer, DailyForecastPointFields(), points);
    });
}

std::optional<YesterdayDailyCacheService::Envelope> YesterdayDailyCacheService::Deserialize(const QByteArray &text) const
{
    // Reading makes new points, so a loaded list shares no objects with the list that was saved.
    return CacheEnvelopeJson::Read<DailyForecastList>(text, [](const CacheJsonReader::Json &value, const std::string &path) {
        // Anything but an array is refused, null included, so it is not taken for a day without
        // values. The failure ends in TryLoad, which logs it and returns nothing; an empty array
        // passes and gives an empty list.
        if (!value.is_array())
            CacheJsonReader::Fail(path, "an array");
        return ReadRecordList(DailyForecastPointFields(), value, path);
    });
}

} // namespace Corvanel::Weather::Services::Caching
