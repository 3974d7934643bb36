// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiHttpServer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace Corvanel::Weather::Services::Api {

namespace {

// A request head larger than this is not kept whole, and its request is treated as naming
// an Origin header (refused).
constexpr std::size_t MaxHeadBytes = 64 * 1024;

bool Ready(socket_t socket, bool forReading, int timeoutMs) {
#ifdef _WIN32
    WSAPOLLFD entry{socket, static_cast<short>(forReading ? POLLRDNORM : POLLWRNORM), 0};
    return WSAPoll(&entry, 1, timeoutMs) > 0;
#else
    pollfd entry{socket, static_cast<short>(forReading ? POLLIN : POLLOUT), 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
#endif
}

int Milliseconds(time_t seconds, time_t microseconds) {
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

void Endpoint(socket_t socket, bool peer, std::string &ip, int &port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int result = peer ? ::getpeername(socket, reinterpret_cast<sockaddr *>(&address), &length)
                            : ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length);
    if (result != 0)
        return;
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (::getnameinfo(reinterpret_cast<sockaddr *>(&address), length, host, sizeof host, service, sizeof service,
                      NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

// A buffered socket stream, as the library's own, that also keeps the bytes of a request head.
class HeadKeepingStream final : public httplib::Stream {
public:
    HeadKeepingStream(socket_t socket, int readTimeoutMs, int writeTimeoutMs)
        : _socket(socket), _readTimeoutMs(readTimeoutMs), _writeTimeoutMs(writeTimeoutMs) {}

    bool is_readable() const override { return _offset < _size || Ready(_socket, true, _readTimeoutMs); }
    bool is_writable() const override { return Ready(_socket, false, _writeTimeoutMs); }

    ssize_t read(char *ptr, size_t size) override {
        if (_offset >= _size) {
            if (!Ready(_socket, true, _readTimeoutMs))
                return -1;
            ssize_t count = 0;
            do {
                count = ::recv(_socket, _buffer, static_cast<int>(sizeof _buffer), 0);
            } while (count < 0 && errno == EINTR);
            if (count <= 0)
                return count;
            _offset = 0;
            _size = static_cast<std::size_t>(count);
        }
        const std::size_t count = std::min(size, _size - _offset);
        std::memcpy(ptr, _buffer + _offset, count);
        _offset += count;
        if (_keeping) {
            if (_head.size() + count > MaxHeadBytes)
                _overflow = true;
            else
                _head.append(ptr, count);
        }
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char *ptr, size_t size) override {
        if (!is_writable())
            return -1;
#ifdef _WIN32
        return ::send(_socket, ptr, static_cast<int>(size), 0);
#else
        return ::send(_socket, ptr, size, MSG_NOSIGNAL);
#endif
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override { Endpoint(_socket, true, ip, port); }
    void get_local_ip_and_port(std::string &ip, int &port) const override { Endpoint(_socket, false, ip, port); }
    socket_t socket() const override { return _socket; }

    // Waits for the next request of a kept-alive connection, checking every few milliseconds
    // whether the server still runs.
    bool AwaitRequest(time_t timeoutSeconds, const std::atomic<socket_t> &listening) const {
        if (_offset < _size)
            return true;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
        while (listening != INVALID_SOCKET) {
            if (Ready(_socket, true, 10))
                return true;
            if (std::chrono::steady_clock::now() >= end)
                return false;
        }
        return false;
    }

    void KeepHead() {
        _head.clear();
        _overflow = false;
        _keeping = true;
    }
    // The head as read so far; the request's body is not kept.
    bool HeadNames(std::string_view name) {
        _keeping = false;
        return _overflow || ApiHttpServer::HeadNamesHeader(_head, name);
    }

private:
    socket_t _socket;
    int _readTimeoutMs;
    int _writeTimeoutMs;
    char _buffer[4096];
    std::size_t _offset = 0;
    std::size_t _size = 0;
    std::string _head;
    bool _keeping = false;
    bool _overflow = false;
};

} // namespace

void ApiHttpServer::CloseBoundSocket() {
    const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
    if (socket == INVALID_SOCKET)
        return;
#ifdef _WIN32
    closesocket(socket);
#else
    ::close(socket);
#endif
}

bool ApiHttpServer::HeadNamesHeader(std::string_view head, std::string_view name) {
    std::size_t start = head.find('\n'); // after the request line
    while (start != std::string_view::npos) {
        ++start;
        const std::size_t end = head.find('\n', start);
        std::string_view line = head.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            return false; // the end of the head
        const std::size_t colon = line.find(':');
        if (colon == name.size() &&
            std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return true;
        start = end;
    }
    return false;
}

bool ApiHttpServer::process_and_close_socket(socket_t socket) {
    HeadKeepingStream stream(socket, Milliseconds(read_timeout_sec_, read_timeout_usec_),
                             Milliseconds(write_timeout_sec_, write_timeout_usec_));
    bool result = false;
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!stream.AwaitRequest(keep_alive_timeout_sec_, svr_sock_))
            break;
        stream.KeepHead();
        bool closed = false;
        result = process_request(stream, left == 1, closed, [&stream](httplib::Request &request) {
            if (stream.HeadNames("Origin") && !request.has_header("Origin"))
                request.set_header("Origin", "");
        });
        if (!result || closed)
            break;
    }
#ifdef _WIN32
    ::shutdown(socket, SD_BOTH);
    closesocket(socket);
#else
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
#endif
    return result;
}

} // namespace Corvanel::Weather::Services::Api
