// SPDX-License-Identifier: MIT
#include "app/Composition/OpenStreetMapAddressSearch.h"

#include "weather/Helpers/Services/OpenStreetMapHelper.h"

namespace Corvanel::Weather::Services {

// Runs the address search to its end on the calling thread and returns a task that is already
// complete, with the matches or the failure inside.
OpenStreetMapAddressSearch::OpenStreetMapAddressSearch(std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> openStreetMap)
    : _openStreetMap(std::move(openStreetMap))
{
}

Platform::Task<OpenStreetMapAddressSearch::Matches> OpenStreetMapAddressSearch::BuildAddressLocationsAsync(
    const QString &query, const QString &countryCode, std::shared_ptr<Platform::ILogger> logger,
    const Platform::CancellationToken &token)
{
    try {
        return Platform::Task<Matches>::FromResult(_openStreetMap->BuildAddressLocationsAsync(query, countryCode, logger, token));
    } catch (...) {
        // The exception travels inside the task, so what the search throws does not escape from
        // the call itself.
        return Platform::Task<Matches>::FromException(std::current_exception());
    }
}

} // namespace Corvanel::Weather::Services
