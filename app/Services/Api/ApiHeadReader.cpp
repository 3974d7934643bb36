// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiHeadReader.h"

#include "app/Services/Api/ApiSocket.h"

#include <algorithm>
#include <iterator>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <poll.h>
#endif

namespace Corvanel::Weather::Services::Api {

namespace {

#ifdef _WIN32
using PollEntry = WSAPOLLFD;
constexpr short Readable = POLLRDNORM;
int PollAll(std::vector<PollEntry> &entries, int timeoutMs) {
    return WSAPoll(entries.data(), static_cast<ULONG>(entries.size()), timeoutMs);
}
#else
using PollEntry = pollfd;
constexpr short Readable = POLLIN;
int PollAll(std::vector<PollEntry> &entries, int timeoutMs) {
    return ::poll(entries.data(), static_cast<nfds_t>(entries.size()), timeoutMs);
}
#endif

constexpr std::string_view TooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Answers 431 and closes. What the client has sent already is read first: closing a socket with
// unread bytes resets the connection, which could discard the answer before the client reads it.
void RefuseTooLarge(socket_t socket) {
    char buffer[4096];
    // The zero wait ends this loop as soon as nothing is pending, and 256 reads of at most 4096
    // bytes cap it at 1 MiB, so a client that keeps sending cannot hold the reader thread here.
    for (int i = 0; i < 256 && ApiSocket::Ready(socket, true, 0) && ApiSocket::Receive(socket, buffer, sizeof buffer) > 0;
         ++i) {
    }
    ApiSocket::Send(socket, TooLarge.data(), TooLarge.size());
    ApiSocket::Close(socket);
}

// Turns a deadline into a poll timeout. Rounding up keeps the poll from returning just before the
// deadline and spinning: 0.3 ms left gives 1. A wait above the 60,000 cap simply goes round the
// loop again.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline, std::chrono::steady_clock::time_point now) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    return static_cast<int>(std::clamp<long long>(left, 1, 60'000));
}

} // namespace

// The thread starts in the initializer list and Run uses the other members at once; this works
// because _thread is declared last and so is constructed after them.
ApiHeadReader::ApiHeadReader(std::chrono::milliseconds limit, Ready ready)
    : _limit(limit), _ready(std::move(ready)), _thread([this] { Run(); }) {}

ApiHeadReader::~ApiHeadReader() { Stop(); }

void ApiHeadReader::Add(ApiConnection connection) {
    // Each Add sets a fresh deadline, so a connection handed back between requests gets the full
    // limit again.
    connection.Deadline = std::chrono::steady_clock::now() + _limit;
    {
        std::lock_guard lock(_mutex);
        if (!_stopping) {
            _incoming.push_back(std::move(connection));
            // Marks the socket as handed over. When the reader is stopping, the local connection
            // still holds it and it is closed below, outside the lock.
            connection.Socket = INVALID_SOCKET;
        }
    }
    if (connection.Socket != INVALID_SOCKET)
        ApiSocket::Close(connection.Socket);
    else
        _wakeup.Signal();
}

// A second call returns early, so the destructor may follow an explicit Stop. The flag is set
// before the signal so that the woken thread finds it, and the lock is released before the join
// because Run needs it to read the flag.
void ApiHeadReader::Stop() {
    {
        std::lock_guard lock(_mutex);
        if (_stopping)
            return;
        _stopping = true;
    }
    _wakeup.Signal();
    _thread.join();
    // Run closes the connections it has taken over itself; what is left here was added after its
    // last look at the list and before the flag was set.
    std::lock_guard lock(_mutex);
    for (const ApiConnection &connection : _incoming)
        ApiSocket::Close(connection.Socket);
    _incoming.clear();
}

std::optional<std::size_t> ApiHeadReader::HeadLength(std::string_view bytes) {
    // The library reads an empty request line as a whole (bad) request.
    if (bytes.starts_with("\r\n"))
        return 2;
    // Matching from the LF of the last line covers heads with and without header lines. In "GET /
    // HTTP/1.1" followed by CR LF CR LF the match is at 15, so the length is 15 + 3 = 18, the
    // whole text.
    const std::size_t end = bytes.find("\n\r\n");
    if (end == std::string_view::npos)
        return std::nullopt;
    return end + 3;
}

bool ApiHeadReader::ReadMore(ApiConnection &connection) {
    char buffer[4096];
    const ssize_t count = ApiSocket::Receive(connection.Socket, buffer, sizeof buffer);
    // A wake-up with nothing to read is no failure: the connection stays, under its old deadline.
    if (count < 0)
        return ApiSocket::LastCallWouldBlock();
    if (count == 0)
        return false; // the client has gone
    connection.Bytes.append(buffer, static_cast<std::size_t>(count));
    return true;
}

void ApiHeadReader::Run() {
    std::vector<ApiConnection> waiting;
    std::vector<PollEntry> entries;
    const auto close = [](const ApiConnection &connection) { ApiSocket::Close(connection.Socket); };
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping)
                break;
            std::move(_incoming.begin(), _incoming.end(), std::back_inserter(waiting));
            _incoming.clear();
        }
        while (waiting.size() > Capacity) {
            // Deadlines are the time of Add plus one common limit, so the earliest deadline marks
            // the longest wait.
            const auto oldest = std::min_element(waiting.begin(), waiting.end(), [](const auto &a, const auto &b) {
                return a.Deadline < b.Deadline;
            });
            close(*oldest);
            waiting.erase(oldest);
        }
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(waiting, [&](const ApiConnection &connection) {
            if (connection.Deadline > now)
                return false;
            close(connection);
            return true;
        });

        entries.clear();
        // Entry 0 is the wake-up and entry i + 1 belongs to waiting[i]. The loop after the poll
        // relies on this, so waiting must not change in between.
        entries.push_back({_wakeup.ReadEnd(), Readable, 0});
        auto nearest = std::chrono::steady_clock::time_point::max();
        for (const ApiConnection &connection : waiting) {
            entries.push_back({connection.Socket, Readable, 0});
            nearest = std::min(nearest, connection.Deadline);
        }
        int timeout = waiting.empty() ? -1 : MillisecondsUntil(nearest, now);
        if (_wakeup.ReadEnd() == INVALID_SOCKET) // no way to be woken: look for new ones often
            timeout = timeout < 0 ? 20 : std::min(timeout, 20);
        // After a timeout the next pass closes the connections that have expired.
        if (PollAll(entries, timeout) <= 0)
            continue;
        if (entries[0].revents != 0)
            _wakeup.Drain();

        std::vector<ApiConnection> kept;
        kept.reserve(waiting.size());
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            ApiConnection &connection = waiting[i];
            if (entries[i + 1].revents == 0) {
                kept.push_back(std::move(connection));
            } else if (!ReadMore(connection)) {
                close(connection);
            } else if (HeadLength(connection.Bytes)) {
                // Tested before the size, because the bytes may already include part of a body,
                // which does not count towards the head. In the next branch no head has ended yet,
                // so all the bytes belong to it.
                _ready(std::move(connection));
            } else if (connection.Bytes.size() > MaxHeadBytes) {
                RefuseTooLarge(connection.Socket);
            } else {
                kept.push_back(std::move(connection));
            }
        }
        waiting = std::move(kept);
    }
    for (const ApiConnection &connection : waiting)
        close(connection);
}

} // namespace Corvanel::Weather::Services::Api
