// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

#include <chrono>
#include <string_view>

namespace Corvanel::Weather::Services::Api {

struct ApiConnection;

// The API's HTTP server. The library's own loop accepts connections; this server reads each
// request head apart from the workers (ApiHeadReader), within a total deadline, and a worker
// takes a connection only once its head is complete, and gives it back between requests. So
// clients that are slow to send their heads, or send none, cannot occupy the workers that the
// other clients need.
//
// The library also drops a header line with an empty value while it parses a request, so
// "Origin:" with nothing after it would reach the request guard unseen; as the whole head is at
// hand, a request whose head names an Origin header reaches the guard with one (empty then).
class ApiHttpServer final : public httplib::Server {
public:
    explicit ApiHttpServer(std::chrono::milliseconds requestHeadLimit);

    // After a bind: the library listens with room for five connections that wait for their
    // accept; a burst of clients would see their connection attempts dropped and retried a
    // second later. Called before the loop runs.
    void WidenAcceptQueue();

    // Closes the bound socket, which the library keeps open until its loop has run.
    void CloseBoundSocket();

    // True when a header line of the request head (request line first, then header lines up to
    // the empty line) has the given name, in any letter case.
    static bool HeadNamesHeader(std::string_view head, std::string_view name);

private:
    class ConnectionQueue;

    // Called on the accepting thread for each new connection: hands it to the head reader.
    bool process_and_close_socket(socket_t socket) override;
    // On a worker: answers the requests whose heads are complete, then gives the connection
    // back to the head reader or closes it.
    void Serve(ConnectionQueue &queue, ApiConnection connection);

    const std::chrono::milliseconds _requestHeadLimit;
    ConnectionQueue *_queue = nullptr; // while the library's loop runs
};

} // namespace Corvanel::Weather::Services::Api
