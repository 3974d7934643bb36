// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

#include <string_view>

namespace Corvanel::Weather::Services::Api {

// Keeps browsers from driving the local API: a page can make the browser send requests to the
// loopback port (with a foreign Host through DNS rebinding, or cross-site with an Origin), but
// plain local programs send none of those.
class ApiRequestGuard {
public:
    // True when the request names the loopback host with the service's port and carries no
    // Origin and no Sec-Fetch-Site other than "none".
    static bool IsAllowed(const httplib::Request &request, int port);

    // "127.0.0.1:<port>", "localhost:<port>" or "[::1]:<port>", the name in any letter case.
    static bool IsLoopbackHost(std::string_view host, int port);
};

} // namespace Corvanel::Weather::Services::Api
