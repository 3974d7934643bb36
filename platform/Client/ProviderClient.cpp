// SPDX-License-Identifier: MIT
#include "platform/Client/ProviderClient.h"

#include "platform/Logging/NullLogger.h"

#include <stdexcept>

namespace Corvanel::Platform {

// Takes shared ownership of the HTTP client and the logger, rejecting a null client before its
// first use; the logger goes through NullLogger::OrNull because Fetch dereferences it.
ProviderClient::ProviderClient(std::shared_ptr<HttpClient> http, std::shared_ptr<ILogger> logger)
    : _http(std::move(http))
    , _logger(NullLogger::OrNull(std::move(logger)))
{
    if (!_http)
        throw std::invalid_argument("a provider client needs an HTTP client");
    _http->SetConnectionClose(false);
}

} // namespace Corvanel::Platform
