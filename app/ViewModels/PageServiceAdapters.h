// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/AddressSearch.h"
#include "app/ViewModels/PollenForecastFetch.h"
#include "app/ViewModels/RefreshFetch.h"

#include <memory>

class QThread;

namespace Corvanel::Platform {
class WorkerPool;
}
namespace Corvanel::Weather::Services {
class WeatherBackgroundService;
}
namespace Corvanel::Weather::Helpers::Services {
class AtmosporeHelper;
class OpenStreetMapHelper;
}

namespace Corvanel::Weather::ViewModels {

// The page view models' seams over the real services, for the container's registrations.
class PageServiceAdapters
{
public:
    PageServiceAdapters() = delete;

    // Held weakly: the container owns both the service and the pages.
    static RefreshFetch RefreshFetchOf(const std::shared_ptr<Services::WeatherBackgroundService> &service);

    // The blocking search runs on the pool; the places are moved to home (the UI thread) before
    // they are handed over, since the dialog's list binds them.
    static AddressSearch AddressSearchOf(std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> search,
                                         std::shared_ptr<Platform::WorkerPool> workers, QThread *home);

    // The blocking request runs on the pool.
    static PollenForecastFetch PollenFetchOf(std::shared_ptr<const Helpers::Services::AtmosporeHelper> pollen,
                                             std::shared_ptr<Platform::WorkerPool> workers);
};

} // namespace Corvanel::Weather::ViewModels
