// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Client/ProviderFetch.h"
#include "platform/Http/HttpClient.h"
#include "platform/Logging/ILogger.h"

#include <memory>
#include <optional>

namespace Corvanel::Platform {

// Base of every provider client: holds the HTTP client and the logger handed in by its helper
// and runs operations through the shared fetch sequence. Stateless beyond that, so one client
// serves any number of operations, also at the same time.
class ProviderClient
{
protected:
    // Keeps connections open for reuse: no request asks the server to close it. Setting the
    // flag is safe while other calls run on the same HTTP client.
    ProviderClient(std::shared_ptr<HttpClient> http, std::shared_ptr<ILogger> logger);
    ~ProviderClient() = default;

    template <class TContract>
    std::optional<TContract> Fetch(const ProviderRequest& request, const ProviderLogTexts& texts,
                                   const CancellationToken& token) const
    {
        return FetchContract<TContract>(*_http, *_logger, request, texts, token);
    }

    const std::shared_ptr<HttpClient> _http;
    const std::shared_ptr<ILogger> _logger;
};

} // namespace Corvanel::Platform
