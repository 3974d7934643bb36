// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiWebApplication.h"

namespace Corvanel::Weather::Services::Api {

// Serves the same endpoints on several addresses under one port, with a listener for each. Run
// starts a thread that binds them all, passes on the port and starts them; Dispose waits for that
// thread and then stops them. The thread holds _mutex for its whole work, so Dispose either sets
// _disposing before the work begins and prevents it, or waits until it is done.
ApiWebApplication::ApiWebApplication(std::shared_ptr<ApiEndpoints> endpoints, const std::vector<std::string> &addresses,
                                     int port, std::chrono::milliseconds requestHeadLimit)
    : _endpoints(std::move(endpoints)), _port(port) {
    for (const std::string &address : addresses)
        _listeners.push_back(std::make_unique<ApiListener>(_endpoints, address, requestHeadLimit));
}

ApiWebApplication::~ApiWebApplication() { Dispose(std::chrono::milliseconds(0)); }

bool ApiWebApplication::Run(Platform::CancellationToken startToken, std::function<void(int)> bound,
                            std::function<void(const std::string &)> unavailable,
                            std::function<void(std::exception_ptr)> failed) {
    // False means that nothing was started. True says only that the thread runs; success or
    // failure of the binding arrives through the callbacks.
    if (startToken.IsCancellationRequested())
        return false;
    _runThread = std::thread([this, bound = std::move(bound), unavailable = std::move(unavailable),
                              failed = std::move(failed)] {
        // Binding only: the listeners serve on threads of their own.
        std::lock_guard lock(_mutex);
        if (_disposing)
            return;
        try {
            std::vector<std::string> missing;
            const int port = BindAll(missing);
            // This callback and bound run with _mutex held, so they must not call Dispose, which
            // would wait for the same lock.
            if (unavailable) {
                for (const std::string &address : missing)
                    unavailable(address);
            }
            // Set before any listener starts, so that no request is served before the endpoints
            // know the port.
            _endpoints->SetPort(port);
            if (bound)
                bound(port);
            for (auto &listener : _listeners)
                listener->Start(failed);
        } catch (...) {
            const auto now = std::chrono::steady_clock::now();
            for (auto &listener : _listeners)
                listener->Stop(now);
            if (failed)
                failed(std::current_exception());
        }
    });
    return true;
}

int ApiWebApplication::BindAll(std::vector<std::string> &unavailable) {
    // A free port of the first address may be taken on another; with a chosen port try a few.
    constexpr int attemptsWithFreePort = 5;
    for (int attempt = 1;; ++attempt) {
        try {
            int port = _port;
            std::vector<std::size_t> missing;
            std::exception_ptr lastMissing;
            for (std::size_t i = 0; i < _listeners.size(); ++i) {
                try {
                    // The port bound first is used for the rest: with _port 0 the first address
                    // may get 50123, and the next is then asked for 50123. A missing address
                    // leaves port as it was.
                    port = _listeners[i]->Bind(port);
                } catch (const ApiAddressUnavailableException &) {
                    // Only an address the host lacks is left out; a port in use stays a failure.
                    missing.push_back(i);
                    lastMissing = std::current_exception();
                }
            }
            // With no address left there is nothing to serve, so the last failure is passed on.
            if (missing.size() == _listeners.size() && lastMissing)
                std::rethrow_exception(lastMissing);
            unavailable.clear();
            // Goes from the back so that erasing does not shift the indexes still to come: for 0
            // and 2, first 2 and then 0. Inserting at the front restores the original order of the
            // addresses.
            for (auto i = missing.rbegin(); i != missing.rend(); ++i) {
                unavailable.insert(unavailable.begin(), _listeners[*i]->Address());
                _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(*i));
            }
            return port;
        } catch (const ApiBindException &) {
            // A fixed port would be the same on the next attempt, so only a free one is tried
            // again.
            if (_port != 0 || attempt == attemptsWithFreePort)
                throw;
            // Closes the sockets this attempt has bound, so that the next one can start with a new
            // port. No listener has a thread yet, so Stop returns at once.
            const auto now = std::chrono::steady_clock::now();
            for (auto &listener : _listeners)
                listener->Stop(now);
        }
    }
}

bool ApiWebApplication::Dispose(std::chrono::milliseconds limit) {
    // One deadline for all listeners, so the limit does not add up with their number.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    {
        std::lock_guard lock(_mutex);
        _disposing = true;
    }
    if (_runThread.joinable())
        _runThread.join();
    bool ended = true;
    // Stop stands before the && so that it is called for each listener, even after one has missed
    // the deadline.
    for (auto &listener : _listeners)
        ended = listener->Stop(deadline) && ended;
    return ended;
}

} // namespace Corvanel::Weather::Services::Api
