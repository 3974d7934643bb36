// SPDX-License-Identifier: MIT
#include "app/Services/Caching/SunMoonCacheService.h"

#include "app/Services/Caching/CacheEnvelopeJson.h"
#include "app/Services/Caching/CacheRecordFields.h"

namespace Corvanel::Weather::Services::Caching {

namespace {

using Models::Implementation::SunMoon::SunMoonPoint;

// The one table used for both writing and reading, so a field added here takes part in both. Every
// value is kept as text, the illumination percentage included, so nothing is parsed as a number or
// a time on the way through the cache. It is built on the first call and then shared.
const CacheFields<SunMoonPoint> &SunMoonPointFields()
{
    using S = SunMoonPoint;
    static const CacheFields<S> fields{
        Fields::Text<S>("Sunrise", &S::Sunrise, &S::SetSunrise),
        Fields::Text<S>("Sunset", &S::Sunset, &S::SetSunset),
        Fields::Text<S>("DayLength", &S::DayLength, &S::SetDayLength),
        Fields::Text<S>("Moonrise", &S::Moonrise, &S::SetMoonrise),
        Fields::Text<S>("Moonset", &S::Moonset, &S::SetMoonset),
        Fields::Text<S>("MoonPhase", &S::MoonPhase, &S::SetMoonPhase),
        Fields::Text<S>("MoonIlluminationPercentage", &S::MoonIlluminationPercentage, &S::SetMoonIlluminationPercentage),
        Fields::Text<S>("GoldenHour", &S::GoldenHour, &S::SetGoldenHour),
    };
    return fields;
}

} // namespace

// Hands everything to the base, which holds all the state; this class adds only the JSON form of
// the data.
SunMoonCacheService::SunMoonCacheService(const QString &fileName, std::shared_ptr<Platform::ILogger> logger,
                                         QString cacheDirectory, std::shared_ptr<const Platform::IClock> clock)
    : CacheService(fileName, std::move(logger), std::move(cacheDirectory), std::move(clock))
{
}

std::string SunMoonCacheService::Serialize(const Envelope &envelope) const
{
    // The callback writes only the data part; the date and location that TryLoad checks later are
    // the envelope writer's part.
    return CacheEnvelopeJson::Write(envelope, [](CacheJsonWriter &writer, const SunMoonPoint &point) {
        WriteRecord(writer, SunMoonPointFields(), point);
    });
}

std::optional<SunMoonCacheService::Envelope> SunMoonCacheService::Deserialize(const QByteArray &text) const
{
    // The point is filled from a default one and returned by value. A fault thrown on the way ends
    // the load, so a half-filled point does not reach the caller.
    return CacheEnvelopeJson::Read<SunMoonPoint>(text, [](const CacheJsonReader::Json &value, const std::string &path) {
        SunMoonPoint point;
        ReadRecord(point, SunMoonPointFields(), value, path);
        return point;
    });
}

} // namespace Corvanel::Weather::Services::Caching
