// SPDX-License-Identifier: MIT
#include "alerts/Services/WeatherAlertService.h"

#include "platform/Logging/NullLogger.h"

#include <stdexcept>

namespace Corvanel::Weather::Services {

WeatherAlertService::WeatherAlertService(std::shared_ptr<Platform::HttpClient> httpClient,
                                         std::shared_ptr<Platform::ILogger> logger,
                                         const Platform::ServiceEndpoints& endpoints)
    : _http(std::move(httpClient))
    , _logger(Platform::NullLogger::OrNull(std::move(logger)))
    , _endpoints(endpoints)
{
    if (!_http)
        throw std::invalid_argument("a weather alert service needs an HTTP client");
    // Each call below is one locked step on the client, and requests copy the defaults under the
    // same lock; repeating them changes nothing, so a second service on the client is harmless.
    _http->SetConnectionClose(true);
    _http->TryAddDefaultHeader(QStringLiteral("User-Agent"), UserAgentFor(_endpoints.UserAgentContact()));
}

} // namespace Corvanel::Weather::Services
