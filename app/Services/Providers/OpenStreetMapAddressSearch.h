// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Api/IAddressSearch.h"

#include <memory>

namespace Corvanel::Platform {
// Declares an address search that implements the REST API's interface by combining a shared search
// helper with a worker pool. The caller gets a task for the matches, and the search itself runs
// inside the pool's job.
class WorkerPool;
}
namespace Corvanel::Weather::Helpers::Services {
class OpenStreetMapHelper;
}

namespace Corvanel::Weather::Services {

// The REST API's address search: the OpenStreetMap search, run on the worker pool.
class OpenStreetMapAddressSearch final : public Api::IAddressSearch
{
public:
    // Neither pointer is checked here or before use, so both must be set.
    OpenStreetMapAddressSearch(std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> openStreetMap,
                               std::shared_ptr<Platform::WorkerPool> workers);

    Platform::Task<Matches> BuildAddressLocationsAsync(const QString &query, const QString &countryCode,
                                                       std::shared_ptr<Platform::ILogger> logger,
                                                       const Platform::CancellationToken &token) override;

private:
    std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> _openStreetMap;
    // Shared, so the pool lives at least as long as this object.
    std::shared_ptr<Platform::WorkerPool> _workers;
};

} // namespace Corvanel::Weather::Services
