// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Astronomy/Response/SunriseSunsetResponse.h"

#include "platform/Client/ProviderClient.h"
#include "platform/Endpoints/ServiceEndpoints.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Services {

// Client of the sunrise-sunset service (no key). One GET per call; blocks until it has ended.
class SunriseSunsetService : public Platform::ProviderClient
{
public:
    using SunriseSunsetResponse = Models::Services::Astronomy::Response::SunriseSunsetResponse;

    SunriseSunsetService(std::shared_ptr<Platform::HttpClient> httpClient, std::shared_ptr<Platform::ILogger> logger,
                         const Platform::ServiceEndpoints &endpoints = {});

    std::optional<SunriseSunsetResponse> GetSunriseSunsetAsync(const QString &latitude, const QString &longitude,
                                                               const Platform::CancellationToken &cancellationToken = {}) const;

private:
    const QString _astronomyUrl;
};

} // namespace Corvanel::Weather::Services
