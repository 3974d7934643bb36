// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenStreetMap/Response/OpenStreetMapResultResponse.h"

#include "platform/Client/ProviderClient.h"
#include "platform/Endpoints/ServiceEndpoints.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Corvanel::Weather::Services {

// Client of the OpenStreetMap address search. One GET per search; blocks until it has ended.
class OpenStreetMapService : public Platform::ProviderClient
{
public:
    using Hits = std::vector<std::shared_ptr<Models::Services::OpenStreetMap::Response::OpenStreetMapResultResponse>>;

    // The product identification the service's usage policy asks of every client.
    static inline const QString UserAgent = QStringLiteral("CorvanelWeather/1.0 (https://example.org/tavelo-forecast)");

    // Adds the User-Agent default header to httpClient unless it already has one.
    OpenStreetMapService(std::shared_ptr<Platform::HttpClient> httpClient, std::shared_ptr<Platform::ILogger> logger,
                         const Platform::ServiceEndpoints &endpoints = {});

    // The hits in the answer's order (empty for []); none for the literal null or any failure.
    // A null hit stays a null entry.
    std::optional<Hits> GetLocationsAsync(const QString &query, const QString &country,
                                          const Platform::CancellationToken &cancellationToken = {}) const;

private:
    const QString _openStreetMapUrl;
};

} // namespace Corvanel::Weather::Services
