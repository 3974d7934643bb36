// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Api/ApiConnection.h"
#include "app/Services/Api/ApiWakeup.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace Corvanel::Weather::Services::Api {

// Reads the request heads of many connections on one thread of its own, each within one total
// deadline however the client spreads its bytes. A connection whose head is complete goes to
// the ready function (the workers); one that misses its deadline, ends, or sends a head larger
// than MaxHeadBytes is closed. So a client that is slow to send its head, or sends nothing,
// holds a socket here and never a worker that another request needs.
class ApiHeadReader {
public:
    // The most bytes a head may have.
    static constexpr std::size_t MaxHeadBytes = 64 * 1024;
    // The most connections waiting at once; when one more comes, the one that has waited longest
    // is closed, so a flood of idle connections cannot shut out a new one.
    static constexpr std::size_t Capacity = 128;

    using Ready = std::function<void(ApiConnection)>;

    ApiHeadReader(std::chrono::milliseconds limit, Ready ready);
    ~ApiHeadReader();
    ApiHeadReader(const ApiHeadReader &) = delete;
    ApiHeadReader &operator=(const ApiHeadReader &) = delete;

    // Takes a connection that waits for its next head, from now on for at most the limit. Any
    // thread; after Stop the connection is closed at once.
    void Add(ApiConnection connection);
    // Closes every waiting connection and ends the thread; ready is not called after it returns.
    void Stop();

    // The length of the request head at the start of bytes, once it is all there: up to and
    // including the empty line that ends it (CR LF, as the HTTP library reads it).
    static std::optional<std::size_t> HeadLength(std::string_view bytes);

private:
    void Run();
    // Reads what the socket has; false when the connection is to be closed.
    static bool ReadMore(ApiConnection &connection);

    const std::chrono::milliseconds _limit;
    const Ready _ready;
    ApiWakeup _wakeup;
    std::mutex _mutex;
    std::vector<ApiConnection> _incoming;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Corvanel::Weather::Services::Api
