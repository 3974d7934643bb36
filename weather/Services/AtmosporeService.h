// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/Atmospore/Response/PollenResponse.h"

#include "platform/Client/ProviderClient.h"
#include "platform/Endpoints/ServiceEndpoints.h"
#include "platform/Http/HttpHeaders.h"
#include "platform/Time/IClock.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Services {

// Client of the Atmospore pollen service. The user's key travels in the "x-api-key" header of
// every request, never in the address or a log line. Blocks until each request has ended.
class AtmosporeService : public Platform::ProviderClient
{
public:
    using PollenResponse = Models::Services::Atmospore::Response::PollenResponse;

    AtmosporeService(std::shared_ptr<Platform::HttpClient> httpClient, QString apiKey,
                     std::shared_ptr<Platform::ILogger> logger, const Platform::ServiceEndpoints &endpoints = {},
                     std::shared_ptr<Platform::IClock> clock = {});

    // A blank date asks for today's local date ("yyyy-MM-dd").
    std::optional<PollenResponse> GetPollenForecastAsync(const QString &latitude, const QString &longitude,
                                                         const QString &date = {}, int forecastDays = 1,
                                                         const Platform::CancellationToken &cancellationToken = {}) const;

    // False for 401 and 403 and for any failure; true for every other answer.
    bool TestApiKey(const Platform::CancellationToken &cancellationToken = {}) const;

private:
    static Platform::HttpHeaders BuildHeaders(const QString &apiKey);

    const QString _apiKey;
    const Platform::HttpHeaders _headers;
    const std::shared_ptr<Platform::IClock> _clock;
    const QString _forecastUrlTemplate;
    const QString _testUrl;
};

} // namespace Corvanel::Weather::Services
