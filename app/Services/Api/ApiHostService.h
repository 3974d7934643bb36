// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/IHostedService.h"
#include "app/Services/Api/ApiHostOptions.h"
#include "app/Services/Api/ApiPreferences.h"
#include "app/Services/AddressSearch.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"
#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Threading/Task.h"

#include <memory>
#include <optional>

namespace Corvanel::Weather::Services::Api {

class ApiWebApplication;

// The local REST API, a hosted service: when the preferences switch it on at start, it serves
// GET /api/health, /api/isalive and /api/location on the loopback addresses. Start and stop are
// called one after the other by the service host, never at once.
class ApiHostService final : public Hosting::IHostedService {
public:
    static constexpr const char *LoggerCategory = "Corvanel.Weather.Services.Api.ApiHostService";

    ApiHostService(std::shared_ptr<Platform::ILogger> logger, ApiPreferences preferencesStore,
                   std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher,
                   Services::AddressSearch addressSearch, ApiHostOptions options = {});
    ~ApiHostService() override;

    ApiHostService(const ApiHostService &) = delete;
    ApiHostService &operator=(const ApiHostService &) = delete;

    // Sets up the server and starts its run; does not wait until it listens. A failure of the
    // set-up is logged and fails the returned task; a failure to bind is logged only.
    Platform::Task<void> StartAsync(Platform::CancellationToken token) override;
    // Stops the server and waits for its threads, up to the stop limit or the token's deadline,
    // whichever comes first. Never fails.
    Platform::Task<void> StopAsync(Platform::CancellationToken token) override;

    // Completes with the port once every listener is bound, or fails with the bind error.
    // Invalid before StartAsync and when switched off.
    Platform::Task<int> Listening() const { return _listening; }

private:
    std::shared_ptr<Platform::ILogger> _logger;
    ApiPreferences _preferencesStore;
    std::shared_ptr<Extensions::MVVM::V2::IDispatcher> _dispatcher;
    Services::AddressSearch _addressSearch;
    ApiHostOptions _options;
    std::unique_ptr<ApiWebApplication> _app;
    std::optional<Platform::CancellationTokenSource> _cancellationTokenSource;
    Platform::Task<int> _listening;
};

} // namespace Corvanel::Weather::Services::Api
