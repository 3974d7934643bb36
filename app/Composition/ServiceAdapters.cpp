// SPDX-License-Identifier: MIT
#include "app/Composition/ServiceAdapters.h"

#include "app/Services/WeatherBackgroundService.h"
#include "platform/Threading/WorkerPool.h"
#include "weather/Helpers/Services/AtmosporeHelper.h"
#include "weather/Helpers/Services/OpenStreetMapHelper.h"

#include <QPointer>
#include <QThread>

#include <stdexcept>

namespace Corvanel::Weather::Services {

// Wraps services in function objects, so that callers hold a plain callable instead of the
// service. The pool searches and pollen requests copy their arguments into a job and return the
// pool's task, while the calling-thread search blocks until its answer is in and returns a
// finished task. The closures share ownership of their helpers and pool; the refresh service and
// the home thread are only watched, and are checked on each use.
ViewModels::RefreshFetch ServiceAdapters::RefreshFetchOf(const std::shared_ptr<WeatherBackgroundService> &service)
{
    return [weak = std::weak_ptr<WeatherBackgroundService>(service)]() -> Platform::Task<void> {
        // The lock keeps the service alive through the FetchAsync call. A service already gone
        // gives a failed task, not a throw.
        const auto refresh = weak.lock();
        if (!refresh)
            return Platform::Task<void>::FromException(
                std::make_exception_ptr(std::logic_error("The refresh service has been disposed.")));
        return refresh->FetchAsync();
    };
}

AddressSearch ServiceAdapters::AddressSearchOf(std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> search,
                                               std::shared_ptr<Platform::WorkerPool> workers, QThread *home)
{
    // QPointer turns null once the thread object is deleted, and the job then leaves the places
    // where they are.
    return [search = std::move(search), workers = std::move(workers), home = QPointer<QThread>(home)](
               const QString &query, const QString &countryCode, std::shared_ptr<Platform::ILogger> logger,
               const Platform::CancellationToken &token) {
        // Captured by value, since the caller's references may be gone by the time the job runs.
        return workers->Run([search, home, query, countryCode, logger, token]() -> AddressMatches {
            AddressMatches matches = search->BuildAddressLocationsAsync(query, countryCode, logger, token);
            // Qt lets an object be pushed to another thread only from the one it lives in, so the
            // move happens inside the job, before the matches are handed over. A null result or a
            // null place is passed on as it is.
            if (matches && home) {
                for (const auto &place : *matches)
                    if (place)
                        place->moveToThread(home);
            }
            return matches;
        });
    };
}

AddressSearch ServiceAdapters::AddressSearchOnCallingThread(
    std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> search)
{
    return [search = std::move(search)](const QString &query, const QString &countryCode,
                                        std::shared_ptr<Platform::ILogger> logger,
                                        const Platform::CancellationToken &token) {
        try {
            return Platform::Task<AddressMatches>::FromResult(
                search->BuildAddressLocationsAsync(query, countryCode, logger, token));
        } catch (...) {
            return Platform::Task<AddressMatches>::FromException(std::current_exception());
        }
    };
}

ViewModels::PollenForecastFetch ServiceAdapters::PollenFetchOf(std::shared_ptr<const Helpers::Services::AtmosporeHelper> pollen,
                                                               std::shared_ptr<Platform::WorkerPool> workers)
{
    return [pollen = std::move(pollen), workers = std::move(workers)](
               const QString &apiKey, const QString &latitude, const QString &longitude, const QString &startDate,
               int days, std::shared_ptr<Platform::ILogger> logger) {
        return workers->Run([pollen, apiKey, latitude, longitude, startDate, days, logger] {
            return pollen->BuildPollenForecastAsync(apiKey, latitude, longitude, startDate, days, logger);
        });
    };
}

} // namespace Corvanel::Weather::Services
