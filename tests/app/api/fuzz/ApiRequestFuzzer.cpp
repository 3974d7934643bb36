// SPDX-License-Identifier: MIT
// Feeds raw request bytes (request line, headers, anything after) through the API's server set-up
// in memory: the request guard, the three routes and their handlers, over a fake search and an
// inline dispatcher. Nothing may crash, and no exception text may reach the reply.
#include "app/Services/Api/ApiEndpoints.h"
#include "platform/Logging/MessageTemplate.h"
#include "platform/Threading/OperationCanceledException.h"
#include "platform/Time/SystemClock.h"

#include <httplib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace Corvanel;
using namespace Corvanel::Weather::Services::Api;

constexpr std::string_view Secret = "FUZZ-SECRET";

class MemoryStream final : public httplib::Stream {
public:
    MemoryStream(const std::uint8_t *data, std::size_t size) : _data(reinterpret_cast<const char *>(data)), _size(size) {}
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char *ptr, std::size_t size) override {
        const std::size_t count = std::min(size, _size - _offset);
        std::memcpy(ptr, _data + _offset, count);
        _offset += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char *ptr, std::size_t size) override {
        Written.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string &ip, int &port) const override {
        ip = "127.0.0.1";
        port = 50000;
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override {
        ip = "127.0.0.1";
        port = 37001;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string Written;

private:
    const char *_data;
    std::size_t _size;
    std::size_t _offset = 0;
};

// Renders every event, so the catalogue and the template renderer see the fuzzed texts too.
class RenderingLogger final : public Platform::ILogger {
public:
    QString Category() const override { return QStringLiteral("fuzz"); }
    bool IsEnabled(Platform::LogLevel) const override { return true; }
    void Log(Platform::LogLevel, const std::optional<Platform::EventId> &, const QString &messageTemplate,
             std::vector<Platform::LogValue> args, const std::optional<Platform::LogException> &) override {
        Platform::MessageTemplate::Render(messageTemplate, args);
    }
};

class InlineDispatcher final : public Extensions::MVVM::V2::IDispatcher {
public:
    void Post(std::function<void()> work) override { work(); }
};

// "n..." finds nothing, "f..." fails, anything else finds one place named after the query.
using Matches = Weather::Services::AddressMatches;
Platform::Task<Matches> FuzzSearch(const QString &query, const QString &, std::shared_ptr<Platform::ILogger>,
                                   const Platform::CancellationToken &) {
    if (query.startsWith(QLatin1Char('n')))
        return Platform::Task<Matches>::FromResult(std::nullopt);
    if (query.startsWith(QLatin1Char('f')))
        return Platform::Task<Matches>::FromException(std::make_exception_ptr(std::runtime_error(std::string(Secret))));
    auto place = std::make_shared<Weather::Models::Implementation::Geocoding::AddressLocationModel>();
    place->SetCity(query);
    place->SetLatitude(query.startsWith(QLatin1Char('c')) ? QString() : QStringLiteral("45.4"));
    place->SetLongitude(QStringLiteral("-75.7"));
    return Platform::Task<Matches>::FromResult(std::vector{place});
}

class FuzzServer final : public httplib::Server {
public:
    using httplib::Server::process_request;
};

FuzzServer &Server() {
    static FuzzServer server;
    static ApiEndpoints endpoints(ApiEndpoints::Dependencies{
        std::make_shared<RenderingLogger>(),
        ApiPreferences{[] { return true; },
                       [](std::shared_ptr<ApiPreferences::AddressLocationModel> location) {
                           // "s..." makes the store fail.
                           if (location->City().startsWith(QLatin1Char('s')))
                               throw std::runtime_error(std::string(Secret));
                       }},
        std::make_shared<InlineDispatcher>(), &FuzzSearch, Platform::SystemClock::Instance(),
        std::make_shared<RenderingLogger>(), std::chrono::milliseconds(1000), Platform::CancellationToken()});
    static const bool configured = [] {
        endpoints.SetPort(37001);
        endpoints.Configure(server);
        return true;
    }();
    (void)configured;
    return server;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    MemoryStream stream(data, size);
    bool closed = false;
    Server().process_request(stream, true, closed, [](httplib::Request &) {});
    // Replies may echo the query, so only a secret the request did not bring counts as a leak.
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    if (input.find(Secret) == std::string_view::npos && stream.Written.find(Secret) != std::string::npos)
        std::abort();
    return 0;
}
