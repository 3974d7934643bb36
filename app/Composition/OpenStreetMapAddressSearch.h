// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Api/IAddressSearch.h"

#include <memory>

namespace Corvanel::Weather::Helpers::Services {
class OpenStreetMapHelper;
}

namespace Corvanel::Weather::Services {

// The REST API's address search: the OpenStreetMap search, run on the calling thread (a server
// worker already), so the matches belong to the thread that hands them to the UI thread.
class OpenStreetMapAddressSearch final : public Api::IAddressSearch
{
public:
    explicit OpenStreetMapAddressSearch(std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> openStreetMap);

    Platform::Task<Matches> BuildAddressLocationsAsync(const QString &query, const QString &countryCode,
                                                       std::shared_ptr<Platform::ILogger> logger,
                                                       const Platform::CancellationToken &token) override;

private:
    std::shared_ptr<const Helpers::Services::OpenStreetMapHelper> _openStreetMap;
};

} // namespace Corvanel::Weather::Services
