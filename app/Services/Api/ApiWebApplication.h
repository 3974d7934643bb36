// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Api/ApiEndpoints.h"
#include "app/Services/Api/ApiListener.h"
#include "platform/Threading/CancellationToken.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Corvanel::Weather::Services::Api {

// The configured server of the local API: the endpoints and one listener per loopback address,
// all on one port.
class ApiWebApplication {
public:
    ApiWebApplication(std::shared_ptr<ApiEndpoints> endpoints, const std::vector<std::string> &addresses, int port,
                      std::chrono::milliseconds requestHeadLimit);
    ~ApiWebApplication();

    ApiWebApplication(const ApiWebApplication &) = delete;
    ApiWebApplication &operator=(const ApiWebApplication &) = delete;

    // Starts the run on a thread of its own: binds every address (the first one picks the port
    // when it is 0), calls bound with the port once all are bound, then serves until Dispose.
    // An address the host does not have (no IPv6 loopback) is left out and named to unavailable
    // first, as long as another address is bound. Any other failure to bind an address closes
    // the others and goes to failed, as does a listener that ends by itself later. Nothing runs
    // (false) when startToken has already fired.
    bool Run(Platform::CancellationToken startToken, std::function<void(int)> bound,
             std::function<void(const std::string &)> unavailable, std::function<void(std::exception_ptr)> failed);

    // Stops every listener and waits for the threads until limit; true when they all ended.
    bool Dispose(std::chrono::milliseconds limit);

private:
    // The bound port; the listeners whose address the host lacks are taken out and named.
    int BindAll(std::vector<std::string> &unavailable);

    std::shared_ptr<ApiEndpoints> _endpoints;
    std::vector<std::unique_ptr<ApiListener>> _listeners;
    int _port;
    std::thread _runThread;
    std::mutex _mutex;
    bool _disposing = false;
};

} // namespace Corvanel::Weather::Services::Api
