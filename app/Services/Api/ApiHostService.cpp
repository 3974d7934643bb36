// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiHostService.h"

#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "app/Services/Api/ApiEndpoints.h"
#include "app/Services/Api/ApiWebApplication.h"
#include "platform/Threading/OperationCanceledException.h"
#include "platform/Time/SystemClock.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Corvanel::Weather::Services::Api {

namespace {
using Logging::LogEvents;
using Logging::LoggerExtensions;
using Platform::LogException;
} // namespace

ApiHostService::ApiHostService(std::shared_ptr<Platform::ILogger> logger, ApiPreferences preferencesStore,
                               std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher,
                               Services::AddressSearch addressSearch, ApiHostOptions options)
    : _logger(std::move(logger)), _preferencesStore(std::move(preferencesStore)), _dispatcher(std::move(dispatcher)),
      _addressSearch(std::move(addressSearch)), _options(std::move(options)) {
    if (!_options.Clock)
        _options.Clock = Platform::SystemClock::Instance();
}

// Covers destruction without a StopAsync, which would have emptied both members. Cancelling comes
// first so that waiting requests give up before Dispose waits for their threads.
ApiHostService::~ApiHostService() {
    if (_cancellationTokenSource)
        _cancellationTokenSource->Cancel();
    if (_app)
        _app->Dispose(_options.StopLimit);
}

Platform::Task<void> ApiHostService::StartAsync(Platform::CancellationToken token) {
    try {
        // An empty UseBackendApi counts as switched off; the first test also keeps it from being
        // called. The preference is read at this point only, so a later change takes effect at the
        // next start.
        if (!_preferencesStore.UseBackendApi || !_preferencesStore.UseBackendApi()) {
            LoggerExtensions::ServiceDisabled(*_logger, LogEvents::ApiHost::ServiceDisabled);
            return Platform::Task<void>::CompletedTask();
        }
        // The catch below logs this and turns it into a failed task; the server that is already
        // running is left alone. StopAsync resets _app, so a start after a stop passes this test.
        if (_app)
            throw std::logic_error("The API service has already been started");
        LoggerExtensions::ServiceStarting(*_logger, LogEvents::ApiHost::ServiceStarting, _options.Port);

        // Each start needs a source of its own, because StopAsync cancels and drops the previous
        // one.
        _cancellationTokenSource.emplace();
        // The values are matched to the fields of Dependencies by position, so a change to the
        // order there must be repeated here.
        auto endpoints = std::make_shared<ApiEndpoints>(ApiEndpoints::Dependencies{
            _logger, _preferencesStore, _dispatcher, _addressSearch, _options.Clock, _options.ServerLogger,
            _options.UiThreadLimit, _cancellationTokenSource->Token()});
        _app = std::make_unique<ApiWebApplication>(std::move(endpoints), _options.Addresses, _options.Port,
                                                   _options.RequestHeadLimit);
        LoggerExtensions::EndpointsConfigured(*_logger, LogEvents::ApiHost::EndpointsConfigured);

        // Shared, because the callbacks below hold it and may run after StartAsync has returned.
        // They capture copies of the logger and this source rather than the service itself.
        // _listening is set before Run, so a caller can wait for the port whatever the outcome.
        auto listening = std::make_shared<Platform::TaskCompletionSource<int>>();
        _listening = listening->GetTask();
        // The start counts as done only once every listener is bound; a bind failure leaves the
        // service without a server and the rest of the program running.
        const bool running = _app->Run(
            token,
            [logger = _logger, listening](int port) {
                LoggerExtensions::ServiceStarted(*logger, LogEvents::ApiHost::ServiceStarted, port);
                listening->SetResult(port);
            },
            [logger = _logger](const std::string &address) {
                logger->LogWarning(QStringLiteral("The loopback address {Address} is unavailable on this host; the "
                                                  "service listens without it"),
                                   QString::fromStdString(address));
            },
            [logger = _logger, listening](std::exception_ptr error) {
                LoggerExtensions::ServiceStartFailed(*logger, LogEvents::ApiHost::StartFailed, LogException::From(error));
                if (listening->SetException(error))
                    listening->GetTask().Exception(); // logged above; not an unobserved failure
            });
        if (!running) {
            // The host's start was cancelled before the run began.
            listening->SetException(std::make_exception_ptr(Platform::OperationCanceledException()));
            _listening.Exception();
        }
        return Platform::Task<void>::CompletedTask();
    } catch (...) {
        LoggerExtensions::ServiceStartFailed(*_logger, LogEvents::ApiHost::StartFailed,
                                             LogException::From(std::current_exception()));
        // Failures leave through the task, not as an exception thrown at the caller.
        return Platform::Task<void>::FromException(std::current_exception());
    }
}

// Also runs when the service was switched off or has been stopped already: both members are empty
// then, and only the two messages are logged.
Platform::Task<void> ApiHostService::StopAsync(Platform::CancellationToken token) {
    try {
        LoggerExtensions::ServiceStopping(*_logger, LogEvents::ApiHost::ServiceStopping);
        if (_cancellationTokenSource) {
            // Wakes requests that wait for a search, the UI thread or their turn.
            _cancellationTokenSource->Cancel();
            _cancellationTokenSource.reset();
        }
        if (_app) {
            // The shorter of the two limits counts: with a StopLimit of 5000 ms and 2 s left on
            // the token, Dispose gets 2000 ms; with 8 s left it gets 5000 ms.
            auto limit = _options.StopLimit;
            if (const auto remaining = token.Remaining())
                limit = std::min(limit, std::chrono::duration_cast<std::chrono::milliseconds>(*remaining));
            const bool ended = _app->Dispose(limit);
            // Dropped before the result is checked, so that even after a timeout the service holds
            // no server and neither a later stop nor the destructor disposes of it again.
            _app.reset();
            if (!ended)
                throw std::runtime_error("The API server's threads did not end within " +
                                         std::to_string(_options.StopLimit.count()) + " ms");
        }
        LoggerExtensions::ServiceStopped(*_logger, LogEvents::ApiHost::ServiceStopped);
    } catch (...) {
        LoggerExtensions::ServiceStopFailed(*_logger, LogEvents::ApiHost::StopFailed,
                                            LogException::From(std::current_exception()));
    }
    return Platform::Task<void>::CompletedTask();
}

} // namespace Corvanel::Weather::Services::Api
