// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Caching/CacheService.h"
#include "app/Services/CycleRequests.h"
#include "app/Stores/WeatherDataStore.h"

#include "platform/Logging/ILogger.h"

#include <QString>
#include <QThread>

#include <optional>

namespace Corvanel::Weather::Services {

// Empty results are shown but never cached.
inline bool IsEmptyResult(const Stores::HourlyForecastList &list) { return list.empty(); }
inline bool IsEmptyResult(const Stores::DailyForecastList &list) { return list.empty(); }
inline bool IsEmptyResult(const Models::Implementation::SunMoon::SunMoonPoint &point)
{
    for (const QString *text : {&point.Sunrise(), &point.Sunset(), &point.DayLength(), &point.Moonrise(),
                                &point.Moonset(), &point.MoonPhase(), &point.MoonIlluminationPercentage(),
                                &point.GoldenHour()})
        if (!text->isEmpty())
            return false;
    return true;
}

// The cache messages of one slowly changing data set.
struct CacheMessages {
    void (*Hit)(Platform::ILogger &, int);
    int HitId;
    void (*Stale)(Platform::ILogger &, int);
    int StaleId;
};

// A slowly changing data set: today's cached value for the location, or else its request.
template <typename T>
struct CachedSet {
    const CacheService<T> *Cache = nullptr;
    std::optional<T> Cached;
    RequestTask<T> Request;

    // The fresh value when the request gave one (saved to today's cache unless empty), else
    // the cached one; a set that came from the cache is not written again.
    std::optional<T> Resolve(std::optional<T> fresh, const QString &key) const
    {
        if (fresh && !IsEmptyResult(*fresh))
            Cache->Save(*fresh, key);
        return fresh ? std::move(fresh) : Cached;
    }
};

// Loads today's value for key, or else starts the request (and logs which of the two).
template <typename T, typename F>
CachedSet<T> LoadOrRequest(const CacheService<T> &cache, const CacheMessages &messages, const QString &key,
                           Platform::ILogger &logger, CycleRequests &requests, QThread *uiThread, F request)
{
    CachedSet<T> set{&cache, cache.TryLoad(key), {}};
    if (set.Cached) {
        messages.Hit(logger, messages.HitId);
        MoveRecordsToThread(*set.Cached, uiThread);
        set.Request = CycleRequests::None<T>();
    } else {
        messages.Stale(logger, messages.StaleId);
        set.Request = requests.Start(std::move(request));
    }
    return set;
}

} // namespace Corvanel::Weather::Services
