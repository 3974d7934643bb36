// SPDX-License-Identifier: MIT
#include "app/Services/Caching/YesterdayHourlyCacheService.h"

#include "app/Services/Caching/CacheEnvelopeJson.h"
#include "app/Services/Caching/ForecastRecordFields.h"

namespace Corvanel::Weather::Services::Caching {

// Adds no state of its own; the base does the file handling and the checks on date and location.
YesterdayHourlyCacheService::YesterdayHourlyCacheService(const QString &fileName, std::shared_ptr<Platform::ILogger> logger,
                                                         QString cacheDirectory, std::shared_ptr<const Platform::IClock> clock)
    : CacheService(fileName, std::move(logger), std::move(cacheDirectory), std::move(clock))
{
}

std::string YesterdayHourlyCacheService::Serialize(const Envelope &envelope) const
{
    // Writes the points in list order through the hourly table, which keeps the time of each point
    // as well as its day.
    return CacheEnvelopeJson::Write(envelope, [](CacheJsonWriter &writer, const HourlyForecastList &points) {
        WriteRecordList(writer, HourlyForecastPointFields(), points);
    });
}

std::optional<YesterdayHourlyCacheService::Envelope> YesterdayHourlyCacheService::Deserialize(const QByteArray &text) const
{
    // The same table is read back here, so a change to the hourly fields needs no change in this
    // class.
    return CacheEnvelopeJson::Read<HourlyForecastList>(text, [](const CacheJsonReader::Json &value, const std::string &path) {
        // Checked before the list is read, so that an object or null in place of the list fails
        // under the data's own path. An empty array is accepted and counts as loaded data, unlike
        // a failed read.
        if (!value.is_array())
            CacheJsonReader::Fail(path, "an array");
        return ReadRecordList(HourlyForecastPointFields(), value, path);
    });
}

} // namespace Corvanel::Weather::Services::Caching
