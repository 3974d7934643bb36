// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/Mappings/DwdMapping.h"

#include "alerts/Models/Implementation/WeatherAlerts/AlertSources.h"
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/Dwd/DwdAlertsResponse.h"

#include <array>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

namespace DwdMapping {

namespace {

// Index = level.
constexpr std::array<const char *, 5> LevelSeverities{"Unknown", "Minor", "Moderate", "Severe", "Extreme"};

// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59.999Z.
constexpr std::int64_t EarliestMilliseconds = -62'135'596'800'000;
constexpr std::int64_t LatestMilliseconds = 253'402'300'799'999;

} // namespace

QString MapDwdLevelToSeverity(std::optional<std::int32_t> level)
{
    // The range is checked on the signed value, before the cast: a level of -1 cast to an unsigned
    // index would become huge and read outside the table. Level 4 is the last index, and 5 equals
    // the table's size and is turned away. An absent level is tested first, so it is never
    // dereferenced.
    if (!level || *level < 0 || *level >= static_cast<std::int32_t>(LevelSeverities.size()))
        return QString::fromLatin1(LevelSeverities[0]);
    return QString::fromLatin1(LevelSeverities[static_cast<std::size_t>(*level)]);
}

std::optional<AlertDateTime> FromEpochMilliseconds(std::optional<std::int64_t> milliseconds)
{
    // Both bounds are themselves accepted. The unit is milliseconds: 1'700'000'000'000 falls in
    // November 2023, while the same instant given in seconds would pass this check and land in
    // January 1970.
    if (!milliseconds || *milliseconds < EarliestMilliseconds || *milliseconds > LatestMilliseconds)
        return std::nullopt;
    return AlertDateTime::Utc(QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC));
}

} // namespace DwdMapping

// One file for the whole country: every warning of every group becomes an item, whatever the
// point asked for. The advance notices are not mapped.
void CombinedWeatherAlertInformation::MapDwd(const Services::WeatherAlert::Dwd::DwdAlertsResponse *data)
{
    if (!data || !data->Warnings || data->Warnings->IsEmpty())
        return;
    // The warnings sit in groups, so the two steps of MapEntries are done by hand here. Listing
    // comes before the loops to keep its rule: a map whose groups are all null or empty still
    // names the service.
    ListSource(AlertSources::Dwd);
    for (const auto &[groupKey, group] : *data->Warnings) {
        if (!group)
            continue;
        for (const auto &[warningKey, warning] : *group) {
            if (!warning)
                continue;
            // A new item for each warning, since the last one was moved away. Fields not assigned
            // below, such as the id, keep their defaults.
            WeatherAlertItem item;
            item.Description = warning->Description;
            item.Severity = DwdMapping::MapDwdLevelToSeverity(warning->Level);
            item.Certainty = QStringLiteral("Likely");
            item.Urgency = QStringLiteral("Expected");
            item.Event = warning->Event;
            item.Headline = warning->Headline;
            item.Instruction = warning->Instruction;
            item.AreaDescription = warning->RegionName;
            item.Category = QStringLiteral("Met");
            // These are epoch numbers, so they bypass ParseDateTime and stay in UTC. An absent or
            // out-of-range time leaves only its own field empty; the warning is still added.
            item.Onset = DwdMapping::FromEpochMilliseconds(warning->Start);
            item.Expires = DwdMapping::FromEpochMilliseconds(warning->End);
            AddAlert(AlertSources::Dwd, std::move(item));
        }
    }
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
