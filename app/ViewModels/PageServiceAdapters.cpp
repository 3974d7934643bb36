// SPDX-License-Identifier: MIT
#include "app/ViewModels/PageServiceAdapters.h"

#include "app/Services/WeatherBackgroundService.h"
#include "platform/Threading/WorkerPool.h"
#include "weather/Helpers/Services/AtmosporeHelper.h"
#include "weather/Helpers/Services/OpenStreetMapHelper.h"

#include <QPointer>
#include <QThread>

#include <stdexcept>

namespace Corvanel::Weather::ViewModels {

// Wraps a service as a plain function, so a page can call it without knowing the service. The weak
// pointer means a page that keeps the function does not keep the service alive.
RefreshFetch PageServiceAdapters::RefreshFetchOf(const std::shared_ptr<Services::WeatherBackgroundService> &service)
{
    return [weak = std::weak_ptr<Services::WeatherBackgroundService>(service)]() -> Platform::Task<void> {
        const auto refresh = weak.lock();
        // Reported as a failed task, not a throw, so the caller meets it where it handles other
        // refresh failures.
        if (!refresh)
            return Platform::Task<void>::FromException(
                std::make_exception_ptr(std::logic_error("The refresh service has been disposed.")));
        return refresh->FetchAsync();
    };
}

AddressSearch PageServiceAdapters::AddressSearchOf(
    std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> search,
    std::shared_ptr<Platform::WorkerPool> workers, QThread *home)
{
    // QPointer becomes null when the thread object is destroyed, so a late search does not use a
    // dangling pointer.
    return [search = std::move(search), workers = std::move(workers), home = QPointer<QThread>(home)](
               const QString &query, const QString &countryCode, std::shared_ptr<Platform::ILogger> logger) {
        // The worker's closure copies the texts: the parameters are references and may be gone by
        // the time the pool runs it.
        return workers->Run([search, home, query, countryCode, logger]() -> AddressMatches {
            AddressMatches matches = search->BuildAddressLocationsAsync(query, countryCode, logger);
            // A null result is passed on as it is. Without a home thread the places are handed
            // over unmoved.
            if (matches && home) {
                // Qt lets an object be moved only from the thread it currently lives in, so this
                // has to happen here on the worker, before the result reaches the caller.
                for (const auto &place : *matches)
                    if (place)
                        place->moveToThread(home);
            }
            return matches;
        });
    };
}

PollenForecastFetch PageServiceAdapters::PollenFetchOf(std::shared_ptr<const Helpers::Services::AtmosporeHelper> pollen,
                                                       std::shared_ptr<Platform::WorkerPool> workers)
{
    return [pollen = std::move(pollen), workers = std::move(workers)](
               const QString &apiKey, const QString &latitude, const QString &longitude, const QString &startDate,
               int days, std::shared_ptr<Platform::ILogger> logger) {
        // Everything is captured by copy, as the reference parameters need not outlast this call.
        // No move to another thread follows, unlike in the address search.
        return workers->Run([pollen, apiKey, latitude, longitude, startDate, days, logger] {
            return pollen->BuildPollenForecastAsync(apiKey, latitude, longitude, startDate, days, logger);
        });
    };
}

} // namespace Corvanel::Weather::ViewModels
