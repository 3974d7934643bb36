// SPDX-License-Identifier: MIT
// Clients that are slow to send their request head, or send none, on loopback.
#include "ApiTestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace ApiTests;
using namespace std::chrono_literals;

namespace {

// Drives a running service through raw sockets, because these tests need request heads that are
// unfinished, oversized or sent back to back. RawClient sends exact bytes and watches for answers
// or a close, with deadlines on its reads so that a silent server fails a test instead of hanging
// it. HeaderDrip keeps a group of such clients busy from a background thread while the test thread
// makes other requests. The body below serves as the marker for counting answers in the raw
// stream.
constexpr std::string_view Alive = R"({"Alive":true})";

// A raw client connection to 127.0.0.1.
class RawClient {
public:
    // A failed connect leaves _socket at -1, which Connected() reports and the destructor skips.
    explicit RawClient(int port) {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (::connect(_socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
            ::close(_socket);
            _socket = -1;
        }
    }
    ~RawClient() {
        if (_socket >= 0)
            ::close(_socket);
    }
    // A copy would share the descriptor, and both destructors would close it.
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool Connected() const { return _socket >= 0; }
    // True only if one call took the whole text. MSG_NOSIGNAL turns a write to a closed connection
    // into an error return instead of a SIGPIPE that would end the test process; HeaderDrip goes
    // on sending after the server has closed, so it depends on this.
    bool Send(const std::string &text) const {
        return ::send(_socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // True once the server has closed the connection (end of stream or reset); reads and drops
    // whatever came before, waiting at most until the deadline.
    bool ClosedBy(std::chrono::steady_clock::time_point deadline) const {
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd entry{_socket, POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // The wait is at least 1 ms. With 0.4 ms left the cast gives 0, which would make poll
            // return at once and spin; a negative value would make it wait without limit.
            if (::poll(&entry, 1, static_cast<int>(std::max<long long>(1, left.count()))) <= 0)
                continue;
            char buffer[512];
            // 0 means an orderly end of stream and -1 an error such as a reset; both count as
            // closed.
            if (::recv(_socket, buffer, sizeof buffer, 0) <= 0)
                return true;
        }
        return false;
    }
    // Reads until what came holds count copies of the marker, or the deadline passes.
    std::string ReadUntil(std::string_view marker, int count, std::chrono::steady_clock::time_point deadline) const {
        std::string text;
        // The whole text is counted again each round, so a marker split between two reads is still
        // found.
        while (Count(text, marker) < count && std::chrono::steady_clock::now() < deadline) {
            pollfd entry{_socket, POLLIN, 0};
            // Waiting in slices of 50 ms lets the loop check the deadline regularly.
            if (::poll(&entry, 1, 50) <= 0)
                continue;
            char buffer[4096];
            const ssize_t got = ::recv(_socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }

    // The search resumes one character after each hit, so overlapping copies count too: "aa"
    // occurs twice in "aaa".
    static int Count(std::string_view text, std::string_view marker) {
        int n = 0;
        for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at + 1))
            ++n;
        return n;
    }

private:
    int _socket = -1;
};

// Sends each client one more header line every half second until it ends: each read is quick,
// the head never ends.
class HeaderDrip {
public:
    // The thread starts here and uses the caller's vector by reference, so the vector must outlive
    // this object and must not change meanwhile.
    explicit HeaderDrip(const std::vector<std::unique_ptr<RawClient>> &clients)
        : _thread([this, &clients] {
              for (int line = 0; _running; ++line) {
                  for (const auto &client : clients)
                      client->Send("X-Slow-" + std::to_string(line) + ": 1\r\n");
                  // The half second is split into five sleeps of 100 ms so that the destructor's
                  // join does not have to wait for all of it.
                  for (int i = 0; i < 5 && _running; ++i)
                      std::this_thread::sleep_for(100ms);
              }
          }) {}
    ~HeaderDrip() {
        _running = false;
        _thread.join();
    }

private:
    // Declared before _thread so that it is initialised before the thread first reads it.
    std::atomic<bool> _running{true};
    std::thread _thread;
};

TEST(ApiSlowClients, AFreshRequestIsAnsweredWhileSlowHeadsHangOnAndTheSlowAreClosedAtTheHeadDeadline) {
    auto options = RunningService::DefaultOptions();
    options.RequestHeadLimit = 2s;
    RunningService service(nullptr, options);
    const int port = service.WaitListening();
    ASSERT_GT(port, 0);
    const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";

    // Both groups are declared before the drip, so its thread is joined before the clients it uses
    // are destroyed.
    std::vector<std::unique_ptr<RawClient>> slow;
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 50; ++i) {
        slow.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(slow.back()->Connected());
        // Only the request line is sent; without the blank line the head stays open.
        slow.back()->Send("GET /api/health HTTP/1.1\r\n");
    }
    for (int i = 0; i < 30; ++i) {
        silent.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(silent.back()->Connected());
    }
    const HeaderDrip drip(slow);
    std::this_thread::sleep_for(500ms); // all of them are held by now

    auto fresh = service.Client();
    // Shorter than the 30 seconds Client() sets, so a request stuck behind the 80 held connections
    // fails soon.
    fresh.set_read_timeout(5s);
    const auto health = fresh.Get("/api/health");
    ASSERT_TRUE(health) << httplib::to_string(health.error());
    EXPECT_EQ(health->status, 200);

    // A head that arrives in pieces, all of them within the limit, is answered.
    RawClient patient(port);
    patient.Send("GET /api/isalive HTTP/1.1\r\n");
    // 300 ms is well within the 2 s head limit set above.
    std::this_thread::sleep_for(300ms);
    patient.Send(host + "Connection: close\r\n\r\n");
    EXPECT_EQ(RawClient::Count(patient.ReadUntil(Alive, 1, std::chrono::steady_clock::now() + 5s), Alive), 1);

    // One deadline covers all the clients, so the checks take about 10 s at worst, not 10 s for
    // each of them.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int closed = 0;
    // Pointers are listed because vectors of unique_ptr cannot be copied into the list.
    for (const auto *group : {&slow, &silent})
        for (const auto &client : *group)
            closed += client->ClosedBy(deadline) ? 1 : 0;
    // 50 dripping clients and 30 silent ones.
    EXPECT_EQ(closed, 80);
}

TEST(ApiSlowClients, AHeadOverTheSizeLimitIsRefusedAndClosed) {
    RunningService service;
    const int port = service.WaitListening();
    ASSERT_GT(port, 0);
    RawClient client(port);
    std::string head = "GET /api/health HTTP/1.1\r\n";
    // Each line adds 11 + 1000 + 2 = 1013 bytes to the first 26, so the loop ends after 71 lines
    // with 71,949 bytes, just over 71,680.
    while (head.size() <= 70 * 1024)
        head += "X-Padding: " + std::string(1000, 'a') + "\r\n";
    client.Send(head); // the end of the head never comes
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // rfind with position 0 can match only at the very start, so the refusal has to be the first
    // thing the server sends.
    EXPECT_EQ(client.ReadUntil("HTTP/1.1 431 ", 1, deadline).rfind("HTTP/1.1 431 ", 0), 0u);
    EXPECT_TRUE(client.ClosedBy(deadline));
}

TEST(ApiSlowClients, PipelinedRequestsOnOneConnectionAreEachAnswered) {
    RunningService service;
    const int port = service.WaitListening();
    ASSERT_GT(port, 0);
    const std::string request = "GET /api/isalive HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
    RawClient client(port);
    // All three requests go out in one send, before any answer is read. None asks for the
    // connection to be closed, so the server has to find where each one ends.
    ASSERT_TRUE(client.Send(request + request + request));
    const std::string answers = client.ReadUntil(Alive, 3, std::chrono::steady_clock::now() + 5s);
    EXPECT_EQ(RawClient::Count(answers, Alive), 3) << answers;
}

} // namespace
