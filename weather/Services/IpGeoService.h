// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Astronomy/Response/SunMoonDataResponse.h"

#include "platform/Client/ProviderClient.h"
#include "platform/Endpoints/ServiceEndpoints.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Services {

// Client of the IpGeolocation astronomy service. The key is a query value of the address,
// which never reaches a log line. Blocks until each request has ended.
class IpGeoService : public Platform::ProviderClient
{
public:
    using SunMoonDataResponse = Models::Services::Astronomy::Response::SunMoonDataResponse;

    IpGeoService(std::shared_ptr<Platform::HttpClient> httpClient, QString token,
                 std::shared_ptr<Platform::ILogger> logger, const Platform::ServiceEndpoints &endpoints = {});

    std::optional<SunMoonDataResponse> GetSunMoonDataAsync(const QString &latitude, const QString &longitude,
                                                           const Platform::CancellationToken &cancellationToken = {}) const;
    // False for 401 and 403 and for any failure; true for every other answer.
    bool TestApiKey(const Platform::CancellationToken &cancellationToken = {}) const;

private:
    const QString _token;
    const QString _astronomyUrl;
    const QString _testUrl;
};

} // namespace Corvanel::Weather::Services
