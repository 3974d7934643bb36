// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace Corvanel::Weather::Services::Api {

// An accepted connection between its requests: the bytes read from it and not used yet (a
// request head, and whatever the client sent after it), and how many requests it has had.
struct ApiConnection {
    socket_t Socket = INVALID_SOCKET;
    std::string Bytes;
    std::size_t Served = 0;
    // Until when its next request head may take to arrive whole.
    std::chrono::steady_clock::time_point Deadline;
};

} // namespace Corvanel::Weather::Services::Api
