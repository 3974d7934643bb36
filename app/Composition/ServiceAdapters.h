// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/AddressSearch.h"
#include "app/ViewModels/PollenForecastFetch.h"
#include "app/ViewModels/RefreshFetch.h"

#include <memory>

class QThread;

namespace Corvanel::Platform {
class WorkerPool;
}
namespace Corvanel::Weather::Helpers::Services {
class AtmosporeHelper;
class OpenStreetMapHelper;
}

namespace Corvanel::Weather::Services {

class WeatherBackgroundService;

// The function-object seams of the pages and of the REST API over the real services, for the
// container's registrations.
class ServiceAdapters
{
public:
    ServiceAdapters() = delete;

    // Held weakly: the container owns both the service and the pages.
    static ViewModels::RefreshFetch RefreshFetchOf(const std::shared_ptr<WeatherBackgroundService> &service);

    // The add-location dialog's search: the blocking search runs on the pool; the places are
    // moved to home (the UI thread) before they are handed over, since the dialog's list binds them.
    static AddressSearch AddressSearchOf(std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> search,
                                         std::shared_ptr<Platform::WorkerPool> workers, QThread *home);

    // The REST API's search: run on the calling thread (a server worker already), so the matches
    // belong to the thread that hands them to the UI thread.
    static AddressSearch AddressSearchOnCallingThread(std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> search);

    // The blocking request runs on the pool.
    static ViewModels::PollenForecastFetch PollenFetchOf(std::shared_ptr<const Helpers::Services::AtmosporeHelper> pollen,
                                                         std::shared_ptr<Platform::WorkerPool> workers);
};

} // namespace Corvanel::Weather::Services
