// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

#include <QString>

#include <chrono>
#include <future>
#include <thread>

// A cpp-httplib server on a loopback address (127.0.0.1 unless given, another host of
// 127.0.0.0/8 for a second machine) and an ephemeral port, listening on its own thread.
class LoopbackServer {
public:
    explicit LoopbackServer(const char *address = "127.0.0.1") : address_(address) {
        server_.set_keep_alive_timeout(1);
        port_ = server_.bind_to_any_port(address);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() { Stop(); }

    // Stops listening and waits for every handler to end; safe to call twice.
    void Stop() {
        if (!thread_.joinable())
            return;
        server_.stop();
        thread_.join();
    }

    httplib::Server &Routes() { return server_; }
    int Port() const { return port_; }
    QString Url(const char *path) const {
        return QStringLiteral("http://%1:%2%3").arg(QString::fromLatin1(address_)).arg(port_).arg(QString::fromLatin1(path));
    }

private:
    const char *address_;
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

// Holds a server handler until the test opens it (or a generous limit passes, so a failing
// test can never hang the server's shutdown).
class Gate {
public:
    void Open() {
        std::call_once(once_, [this] { promise_.set_value(); });
    }
    bool Wait() const { return future_.wait_for(std::chrono::seconds(20)) == std::future_status::ready; }

private:
    std::promise<void> promise_;
    std::shared_future<void> future_ = promise_.get_future().share();
    std::once_flag once_;
};
