// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvanel::Tools {

struct FakeServerOptions {
    int Port = 0;                                  // 0: an ephemeral port
    std::chrono::milliseconds Delay{0};            // before every answer
    int FailStatus = 0;                            // answer every request with this status (0: off)
    bool FailTimeout = false;                      // hold every request without an answer
    std::chrono::milliseconds HoldLimit{30000};    // how long a held request is kept at most
    // Clock for "today" and "now" in the answers; the system clock when empty.
    std::function<std::chrono::system_clock::time_point()> Clock;
};

// A request as the fake received it (headers with their names as sent).
struct FakeRequest {
    std::string Path;
    std::string Target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> Headers;

    std::string Header(const std::string &name) const;  // "" when absent; name in any case
};

// The local fake of every weather service the providers call and of the seven alert services
// (FakeAlerts.h), on 127.0.0.1 only. All hosts
// share one server because their paths differ:
//   /v1/forecast, /v1/archive, /v1/air-quality     forecast, archive and air-quality hosts
//   /search                                        address search
//   /json                                          sun and moon
//   /v1/pollen                                     pollen (key in "x-api-key")
//   /v1.9/geocode                                  geocoding (key in "api_key")
//   /v2/astronomy                                  astronomy (key in "apiKey")
//   /v1/alerts, /alerts/active, /gdacsapi/..., /rss/warning/..., /fwo/..., /fdsnws/..., /DWD/...
//                                                  the alert services
// Answers are generated for any coordinates and the clock's dates, and repeat for the same
// place and day. Tests and benchmarks start it in-process; `tavelo-fake-services` runs it alone.
class FakeWeatherServer {
public:
    explicit FakeWeatherServer(FakeServerOptions options = {});
    ~FakeWeatherServer();
    FakeWeatherServer(const FakeWeatherServer &) = delete;
    FakeWeatherServer &operator=(const FakeWeatherServer &) = delete;

    // Binds and starts serving on a thread of its own; false when the port cannot be bound.
    bool Start();
    // Ends held and delayed requests at once and joins the listener.
    void Stop();

    int Port() const;
    std::string BaseUrl() const;  // "http://127.0.0.1:PORT"

    // Behaviour can change while running (for tests that fail one step of a sequence).
    void SetDelay(std::chrono::milliseconds delay);
    void SetFailStatus(int status);
    void SetFailTimeout(bool hold);

    std::size_t RequestCount() const;
    std::vector<FakeRequest> Requests() const;
    void ClearRequests();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Corvanel::Tools
