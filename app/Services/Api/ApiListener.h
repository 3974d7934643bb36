// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Api/ApiEndpoints.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace Corvanel::Weather::Services::Api {

// A listener address could not be bound (most often: the port is in use).
class ApiBindException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The address itself does not exist on this host: its address family is not supported, or no
// interface carries it (a device or container with IPv6 switched off has no ::1).
class ApiAddressUnavailableException : public ApiBindException {
public:
    using ApiBindException::ApiBindException;
};

// One HTTP server on one loopback address, serving the shared endpoints on its own thread and
// its library's worker threads.
class ApiListener {
public:
    ApiListener(std::shared_ptr<ApiEndpoints> endpoints, std::string address, std::chrono::milliseconds requestHeadLimit);
    ~ApiListener();

    ApiListener(const ApiListener &) = delete;
    ApiListener &operator=(const ApiListener &) = delete;

    // Binds the address; port 0 picks a free one. Returns the bound port; throws ApiBindException,
    // ApiAddressUnavailableException when the host has no such address.
    int Bind(int port);
    // Serves on a thread of its own until Stop. Called once, after a successful Bind;
    // stoppedUnexpectedly is called when the server ends without being asked to.
    void Start(std::function<void(std::exception_ptr)> stoppedUnexpectedly);
    // Stops serving and waits for the server's threads until the deadline. True when they all
    // ended; otherwise they are left to end on their own (they keep what they use alive).
    bool Stop(std::chrono::steady_clock::time_point deadline);

    const std::string &Address() const { return _address; }

private:
    struct State;
    std::shared_ptr<State> _state;
    std::string _address;
    std::thread _thread;
};

} // namespace Corvanel::Weather::Services::Api
