// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Api/ApiPreferences.h"
#include "app/Services/AddressSearch.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"
#include "platform/Time/IClock.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Corvanel::Weather::Services::Api {

// The routes of the local API and their handlers. One instance serves every listener; handlers
// run on the servers' worker threads, several at a time.
class ApiEndpoints {
public:
    struct Dependencies {
        std::shared_ptr<Platform::ILogger> Logger;
        ApiPreferences Preferences;
        std::shared_ptr<Extensions::MVVM::V2::IDispatcher> Dispatcher;
        Services::AddressSearch AddressSearch;
        std::shared_ptr<Platform::IClock> Clock;
        // The server's own messages; may be null.
        std::shared_ptr<Platform::ILogger> ServerLogger;
        std::chrono::milliseconds UiThreadLimit{10000};
        // Fires when the service stops: waiting requests give up.
        Platform::CancellationToken StopToken;
    };

    // The longest query the location route accepts, in UTF-16 units.
    static constexpr qsizetype MaxQueryLength = 256;

    explicit ApiEndpoints(Dependencies dependencies);

    // The port the Host header must name; set once the listeners are bound.
    void SetPort(int port) { _port.store(port); }
    int Port() const { return _port.load(); }

    // Installs the request guard, the exception reply and the three GET routes.
    void Configure(httplib::Server &server);

    void Health(const httplib::Request &request, httplib::Response &response) const;
    void IsAlive(const httplib::Request &request, httplib::Response &response) const;
    void Location(const httplib::Request &request, httplib::Response &response);

private:
    class GateLease;
    AddressLocationPointer Search(const QString &query, const QString &countryCode);
    void ApplyLocation(AddressLocationPointer match);

    Dependencies _dependencies;
    std::atomic<int> _port{0};
    // One location request at a time: searches and location changes never overlap.
    std::mutex _gateMutex;
    std::condition_variable_any _gateFreed;
    bool _gateBusy = false;
};

} // namespace Corvanel::Weather::Services::Api
