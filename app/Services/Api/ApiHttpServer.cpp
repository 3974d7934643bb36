// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiHttpServer.h"

#include "app/Services/Api/ApiConnection.h"
#include "app/Services/Api/ApiHeadReader.h"
#include "app/Services/Api/ApiSocket.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace Corvanel::Weather::Services::Api {

namespace {

using Clock = std::chrono::steady_clock;

// Combines the library's two-part timeouts: 5 s and 250,000 µs give 5250. A remainder below one
// millisecond is dropped.
int Milliseconds(time_t seconds, time_t microseconds) {
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

// Leaves ip and port as they were when a call fails. The numeric flags avoid a name lookup and
// make the service a string of digits, which atoi can read; sockaddr_storage has room for IPv4 and
// IPv6 alike.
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

// One request's view of its connection: first the bytes the head reader read (the head and
// whatever followed it), then the socket, which must deliver the rest (a body) by the deadline.
class RequestStream final : public httplib::Stream {
public:
    RequestStream(socket_t socket, std::string bytes, Clock::time_point readDeadline, int writeTimeoutMs)
        : _socket(socket), _bytes(std::move(bytes)), _readDeadline(readDeadline), _writeTimeoutMs(writeTimeoutMs) {}

    bool is_readable() const override { return _offset < _bytes.size() || ApiSocket::Ready(_socket, true, ReadLeftMs()); }
    bool is_writable() const override { return ApiSocket::Ready(_socket, false, _writeTimeoutMs); }

    // Returns what is buffered, which may be less than asked for: with 100 bytes held and 90 used,
    // a read of 4096 gives 10. The socket is read only when the buffer is used up. The result is
    // -1 once the deadline has passed and 0 when the client has closed.
    ssize_t read(char *ptr, size_t size) override {
        while (_offset >= _bytes.size()) {
            // Worked out anew on each pass against one fixed deadline, so a client that sends its
            // body in small pieces gains no extra time.
            const int left = ReadLeftMs();
            if (left <= 0 || !ApiSocket::Ready(_socket, true, left))
                return -1;
            char buffer[4096];
            const ssize_t count = ApiSocket::Receive(_socket, buffer, sizeof buffer);
            if (count < 0 && ApiSocket::LastCallWouldBlock())
                continue;
            if (count <= 0)
                return count;
            // Replaces the used-up bytes instead of appending, so a long body does not pile up in
            // memory; the offset must go back to 0 with it.
            _bytes.assign(buffer, static_cast<std::size_t>(count));
            _offset = 0;
        }
        const std::size_t count = std::min(size, _bytes.size() - _offset);
        std::memcpy(ptr, _bytes.data() + _offset, count);
        _offset += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char *ptr, size_t size) override {
        if (!is_writable())
            return -1;
        return ApiSocket::Send(_socket, ptr, size);
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override { Endpoint(_socket, true, ip, port); }
    void get_local_ip_and_port(std::string &ip, int &port) const override { Endpoint(_socket, false, ip, port); }
    socket_t socket() const override { return _socket; }

    // What the request left unread: the start of the client's next request.
    std::string TakeUnread() { return _bytes.substr(std::min(_offset, _bytes.size())); }

private:
    // Zero means that the deadline has passed, which read takes as its end. Rounding up lets a
    // remaining fraction, say 0.2 ms, still count as 1.
    int ReadLeftMs() const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(_readDeadline - Clock::now()).count();
        return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
    }

    socket_t _socket;
    std::string _bytes;
    std::size_t _offset = 0;
    Clock::time_point _readDeadline;
    int _writeTimeoutMs;
};

} // namespace

// The library's task queue, made for one run of its loop: the head reader and the workers.
class ApiHttpServer::ConnectionQueue final : public httplib::TaskQueue {
public:
    // The workers must exist before the head reader, whose thread may hand them work. The server
    // learns of the queue last, so connections are passed on only to a queue that is fully built.
    explicit ConnectionQueue(ApiHttpServer &server)
        : _server(server), _workers(CPPHTTPLIB_THREAD_POOL_COUNT),
          _heads(server._requestHeadLimit, [this](ApiConnection connection) {
              // The job holds a copy of the connection because std::function needs a callable that
              // can be copied. Capturing this is sound as long as shutdown has ended both threads'
              // work before the queue goes.
              _workers.enqueue([this, connection] { _server.Serve(*this, connection); });
          }) {
        _server._queue = this;
    }

    // The library's job for an accepted connection only passes the socket on
    // (process_and_close_socket), so it runs at once, on the accepting thread.
    void enqueue(std::function<void()> job) override { job(); }

    void shutdown() override {
        // The feeder stops first, so no new job reaches the workers while they finish. A worker
        // that hands a connection back after this has it closed by Add.
        _heads.Stop();
        _workers.shutdown(); // the requests under way are answered
        _server._queue = nullptr;
    }

    ApiHeadReader &Heads() { return _heads; }

private:
    ApiHttpServer &_server;
    httplib::ThreadPool _workers;
    ApiHeadReader _heads; // after the workers, whom it feeds
};

ApiHttpServer::ApiHttpServer(std::chrono::milliseconds requestHeadLimit) : _requestHeadLimit(requestHeadLimit) {
    // The library calls this each time its loop starts and deletes the queue when the loop has
    // ended.
    new_task_queue = [this] { return new ConnectionQueue(*this); };
}

void ApiHttpServer::WidenAcceptQueue() {
    const socket_t socket = svr_sock_.load();
    if (socket != INVALID_SOCKET)
        ::listen(socket, SOMAXCONN); // listening again only changes the queue's length
}

void ApiHttpServer::CloseBoundSocket() {
    // The exchange gives the handle to one caller; a second call finds INVALID_SOCKET and returns,
    // so the same handle is not closed twice.
    const socket_t socket = svr_sock_.exchange(INVALID_SOCKET);
    if (socket == INVALID_SOCKET)
        return;
#ifdef _WIN32
    closesocket(socket);
#else
    ::close(socket);
#endif
}

// Walks the head line by line. For the name "Origin", the line "Origin:" has its colon at 6, the
// length of the name, and matches even without a value; "X-Origin: a" has it at 8 and is passed
// over.
bool ApiHttpServer::HeadNamesHeader(std::string_view head, std::string_view name) {
    std::size_t start = head.find('\n'); // after the request line
    while (start != std::string_view::npos) {
        ++start;
        const std::size_t end = head.find('\n', start);
        std::string_view line = head.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Stopping here keeps a body that follows the head from being searched.
        if (line.empty())
            return false; // the end of the head
        const std::size_t colon = line.find(':');
        // Equal lengths also guarantee that the line holds enough characters for the comparison; a
        // line without a colon gives npos and fails here.
        if (colon == name.size() &&
            std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return true;
        start = end;
    }
    return false;
}

// The queue takes over the socket, which is closed later by the head reader or by Serve. Without a
// queue nobody would own it, so it is closed here.
bool ApiHttpServer::process_and_close_socket(socket_t socket) {
    if (!_queue) {
        ApiSocket::Close(socket);
        return false;
    }
    ApiConnection connection;
    connection.Socket = socket;
    _queue->Heads().Add(std::move(connection));
    return true;
}

// The worker owns the connection until it closes it or gives it to Add.
void ApiHttpServer::Serve(ConnectionQueue &queue, ApiConnection connection) {
    const int readTimeoutMs = Milliseconds(read_timeout_sec_, read_timeout_usec_);
    const int writeTimeoutMs = Milliseconds(write_timeout_sec_, write_timeout_usec_);
    for (;;) {
        const std::size_t headLength = ApiHeadReader::HeadLength(connection.Bytes).value_or(connection.Bytes.size());
        // Must come before the stream is made, since that moves the bytes away.
        const bool namesOrigin = HeadNamesHeader(std::string_view(connection.Bytes).substr(0, headLength), "Origin");
        // Each request gets a new read deadline, counted from here and not from the accept; it
        // covers the body, as the head has already arrived.
        RequestStream stream(connection.Socket, std::move(connection.Bytes),
                             Clock::now() + std::chrono::milliseconds(readTimeoutMs), writeTimeoutMs);
        // The count travels with the connection, so it goes on across trips through the head
        // reader. With a maximum of 5, the fifth request is the last.
        const bool last = ++connection.Served >= keep_alive_max_count_;
        bool closed = false;
        // The function runs once the library has parsed the headers and before it routes the
        // request, so the handlers see the added header. An Origin that survived parsing keeps its
        // value.
        const bool answered = process_request(stream, last, closed, [namesOrigin](httplib::Request &request) {
            if (namesOrigin && !request.has_header("Origin"))
                request.set_header("Origin", "");
        });
        // An invalid listening socket means that the server is stopping, so the connection is not
        // kept for another request.
        if (!answered || closed || last || svr_sock_ == INVALID_SOCKET)
            break;
        connection.Bytes = stream.TakeUnread();
        // A next request sent along with this one (pipelined) is answered at once.
        if (!ApiHeadReader::HeadLength(connection.Bytes)) {
            // An incomplete next head goes along in Bytes. After this call another thread may own
            // the socket, so the worker returns without touching it.
            queue.Heads().Add(std::move(connection));
            return;
        }
    }
    ApiSocket::Close(connection.Socket);
}

} // namespace Corvanel::Weather::Services::Api
