// SPDX-License-Identifier: MIT
#include "app/Services/Api/ApiRequestGuard.h"

#include <array>
#include <charconv>
#include <string>

namespace Corvanel::Weather::Services::Api {

namespace {

// Decides from the headers alone whether a request may be served. IsAllowed first needs a Host
// that IsLoopbackHost accepts, then looks for the headers that browsers add, and the first failed
// check refuses the request. EqualsIgnoreCase folds only the ASCII letters, so the result does not
// depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

bool ApiRequestGuard::IsLoopbackHost(std::string_view host, int port) {
    // The last colon is the one before the port, since "[::1]:8080" has others in its name. A host
    // without a port is refused.
    const std::size_t colon = host.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view name = host.substr(0, colon);
    const std::string_view portText = host.substr(colon + 1);
    // Five digits are enough for the highest port, 65535.
    if (portText.empty() || portText.size() > 5)
        return false;
    int value = -1;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
    // The number must fill the whole text: for "80a" parsing stops at the "a", so end is short of
    // the end and the host is refused.
    if (error != std::errc() || end != portText.data() + portText.size() || value != port)
        return false;
    static constexpr std::array<std::string_view, 3> names{"127.0.0.1", "localhost", "[::1]"};
    for (const std::string_view candidate : names) {
        if (EqualsIgnoreCase(name, candidate))
            return true;
    }
    return false;
}

bool ApiRequestGuard::IsAllowed(const httplib::Request &request, int port) {
    // With two Host headers only one would be compared, so exactly one is required.
    if (request.get_header_value_count("Host") != 1 || !IsLoopbackHost(request.get_header_value("Host"), port))
        return false;
    if (request.has_header("Origin"))
        return false;
    const std::size_t fetchSites = request.get_header_value_count("Sec-Fetch-Site");
    for (std::size_t i = 0; i < fetchSites; ++i) {
        if (!EqualsIgnoreCase(request.get_header_value("Sec-Fetch-Site", i), "none"))
            return false;
    }
    return true;
}

} // namespace Corvanel::Weather::Services::Api
