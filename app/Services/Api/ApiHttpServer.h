// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

#include <string_view>

namespace Corvanel::Weather::Services::Api {

// The API's HTTP server. The library drops a header line with an empty value while it parses a
// request, so "Origin:" with nothing after it would reach the request guard unseen; this server
// reads each connection through a stream of its own that keeps the request head, and a request
// whose head names an Origin header reaches the guard with one (an empty value then).
class ApiHttpServer final : public httplib::Server {
public:
    // Closes the bound socket, which the library keeps open until its loop has run.
    void CloseBoundSocket();

    // True when a header line of the request head (request line first, then header lines up to
    // the empty line) has the given name, in any letter case.
    static bool HeadNamesHeader(std::string_view head, std::string_view name);

private:
    bool process_and_close_socket(socket_t socket) override;
};

} // namespace Corvanel::Weather::Services::Api
