// SPDX-License-Identifier: MIT
#include "app/Services/Providers/OpenStreetMapAddressSearch.h"

#include "platform/Threading/WorkerPool.h"
#include "weather/Helpers/Services/OpenStreetMapHelper.h"

namespace Corvanel::Weather::Services {

// Moves an address search off the calling thread: the helper's search becomes a job of the worker
// pool, and the caller gets its task.
OpenStreetMapAddressSearch::OpenStreetMapAddressSearch(
    std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> openStreetMap, std::shared_ptr<Platform::WorkerPool> workers)
    : _openStreetMap(std::move(openStreetMap))
    , _workers(std::move(workers))
{
}

Platform::Task<OpenStreetMapAddressSearch::Matches> OpenStreetMapAddressSearch::BuildAddressLocationsAsync(
    const QString &query, const QString &countryCode, std::shared_ptr<Platform::ILogger> logger,
    const Platform::CancellationToken &token)
{
    // The job may start after the caller's references are gone, so it holds copies of the texts
    // and the token, and shares the helper instead of using this object.
    return _workers->Run([helper = _openStreetMap, query, countryCode, logger = std::move(logger), token]() -> Matches {
        return helper->BuildAddressLocationsAsync(query, countryCode, logger, token);
    });
}

} // namespace Corvanel::Weather::Services
