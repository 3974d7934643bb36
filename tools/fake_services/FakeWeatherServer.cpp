// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeWeatherServer.h"

#include "tools/fake_services/FakeAddressSearch.h"
#include "tools/fake_services/FakeAlerts.h"
#include "tools/fake_services/FakeAstronomy.h"
#include "tools/fake_services/FakeOpenMeteo.h"
#include "tools/fake_services/FakePollen.h"

#include <httplib.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Corvanel::Tools {

using namespace std::chrono;

namespace {

// Runs an HTTP server on the loopback address that logs each request, can delay, fail or hold it,
// and otherwise answers it through a generator chosen by path. Start binds the port and runs the
// accept loop on its own thread; a request passes BeforeRoute on a worker thread first and reaches
// a handler from AddRoutes only if that lets it through. The setters write atomics that
// BeforeRoute loads per request, so changes need no restart. One mutex guards the log and the stop
// flag, which Stop sets to wake paused requests before it joins the listener.
constexpr const char *Loopback = "127.0.0.1";
constexpr const char *JsonType = "application/json; charset=utf-8";
// Enough workers that a few held requests do not starve the others.
constexpr std::size_t WorkerCount = 32;

// The size check keeps b[i] in range, and the cast to unsigned char is needed because std::tolower
// is undefined for negative char values.
bool SameName(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// httplib keeps parameters in a multimap whose equal keys stay in insertion order, so "a=1&a=2"
// leaves "2" in the query.
FakeQuery ToQuery(const httplib::Request &request)
{
    FakeQuery query;
    for (const auto &[key, value] : request.params)
        query[key] = value;  // the last value of a repeated key wins
    return query;
}

} // namespace

// Returns the first match when a header is repeated; an absent header and one sent empty give the
// same result.
std::string FakeRequest::Header(const std::string &name) const
{
    for (const auto &[key, value] : Headers)
        if (SameName(key, name))
            return value;
    return {};
}

// The route handlers and the listener thread keep pointers to this object, so it must stay at one
// address while the server exists; holding it through a unique_ptr ensures that.
struct FakeWeatherServer::State {
    FakeServerOptions Options;
    httplib::Server Server;
    std::thread Listener;
    // Stop does not reset this, so Port still reports the last bound port after the server has
    // ended.
    int BoundPort = -1;
    std::atomic<bool> ListenerEnded{false};

    std::atomic<long long> DelayMs{0};
    std::atomic<int> FailStatus{0};
    std::atomic<bool> FailTimeout{false};

    mutable std::mutex Mutex;  // guards Stopping and Log
    std::condition_variable Wake;
    bool Stopping = false;
    std::vector<FakeRequest> Log;

    // Options.Clock is called from worker threads, possibly several at once, so a custom clock
    // must tolerate concurrent calls.
    sys_seconds Now() const
    {
        return floor<seconds>(Options.Clock ? Options.Clock() : system_clock::now());
    }

    // Waits for the given time or until the server stops; false when it stopped.
    bool Pause(milliseconds span)
    {
        std::unique_lock lock(Mutex);
        // The predicate filters spurious wakeups and is checked before sleeping, so a pause begun
        // after a stop returns at once. The mutex is released during the wait, so other requests
        // can still be recorded.
        return !Wake.wait_for(lock, span, [this] { return Stopping; });
    }

    void Record(const httplib::Request &request)
    {
        // The copy is built before taking the lock, which is then held only for the append.
        FakeRequest r{request.path, request.target, {}};
        for (const auto &header : request.headers)
            r.Headers.push_back(header);
        std::lock_guard lock(Mutex);
        Log.push_back(std::move(r));
    }

    httplib::Server::HandlerResponse BeforeRoute(const httplib::Request &request, httplib::Response &response)
    {
        // Recording comes before the pauses, so a request counts while it is still held, and
        // unknown paths are logged as well.
        Record(request);
        // The result is ignored: if a stop cuts the delay short, the request simply goes on to its
        // answer. A hold is tested before the failure status and so wins when both are set.
        if (const long long delay = DelayMs.load(); delay > 0)
            Pause(milliseconds(delay));
        if (FailTimeout.load()) {
            // Hold the request until the client gives up (or the limit or a stop ends it).
            Pause(Options.HoldLimit);
            response.status = 504;
            response.set_content(R"({"error":true,"reason":"Held request released"})", JsonType);
            return httplib::Server::HandlerResponse::Handled;
        }
        if (const int status = FailStatus.load(); status > 0) {
            response.status = status;
            response.set_content(R"({"error":true,"reason":"Simulated failure"})", JsonType);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    }

    void Route(const char *path, std::function<FakeAnswer(const httplib::Request &)> answer)
    {
        Server.Get(path, [answer = std::move(answer)](const httplib::Request &request, httplib::Response &response) {
            const FakeAnswer a = answer(request);
            response.status = a.Status;
            response.set_content(a.Body, a.ContentType.empty() ? JsonType : a.ContentType.c_str());
        });
    }

    void AddRoutes()
    {
        Route("/v1/forecast", [this](const httplib::Request &r) { return FakeOpenMeteo::Forecast(ToQuery(r), Now()); });
        Route("/v1/archive", [this](const httplib::Request &r) { return FakeOpenMeteo::Archive(ToQuery(r), Now()); });
        Route("/v1/air-quality", [this](const httplib::Request &r) { return FakeOpenMeteo::AirQuality(ToQuery(r), Now()); });
        Route("/search", [](const httplib::Request &r) { return FakeAddressSearch::Search(ToQuery(r)); });
        Route("/json", [this](const httplib::Request &r) { return FakeAstronomy::SunriseSunset(ToQuery(r), Now()); });
        Route("/v1/pollen", [this](const httplib::Request &r) {
            // An unset key means the header was not sent, while a header sent empty gives an empty
            // string; the generator is told which.
            std::optional<std::string> key;
            if (r.has_header("x-api-key"))
                key = r.get_header_value("x-api-key");
            return FakePollen::Forecast(ToQuery(r), key, Now());
        });
        Route("/v1.9/geocode", [](const httplib::Request &r) { return FakeAddressSearch::Geocode(ToQuery(r)); });
        Route("/v2/astronomy", [this](const httplib::Request &r) { return FakeAstronomy::Astronomy(ToQuery(r), Now()); });

        // The alert services.
        Route("/v1/alerts", [this](const httplib::Request &r) { return FakeAlerts::Meteoalarm(ToQuery(r), Now()); });
        Route("/alerts/active", [this](const httplib::Request &r) { return FakeAlerts::Nws(ToQuery(r), Now()); });
        Route("/gdacsapi/api/events/geteventlist/MAP",
              [this](const httplib::Request &r) { return FakeAlerts::Gdacs(ToQuery(r), Now()); });
        Route(R"(/rss/warning/([a-z]+)_e\.xml)",
              [this](const httplib::Request &r) { return FakeAlerts::EnvironmentCanada(r.matches[1], Now()); });
        // The two captures are passed on separately: "/fwo/nsw/warnings/vic.warnings.json" gives
        // "nsw" and "vic", and the generator decides whether the pair is valid.
        Route(R"(/fwo/([a-z]+)/warnings/([a-z]+)\.warnings\.json)",
              [this](const httplib::Request &r) { return FakeAlerts::Bom(r.matches[1], r.matches[2], Now()); });
        Route("/fdsnws/event/1/query", [this](const httplib::Request &r) { return FakeAlerts::Emsc(ToQuery(r), Now()); });
        Route("/DWD/warnungen/warnapp/json/warnings.json", [this](const httplib::Request &) { return FakeAlerts::Dwd(Now()); });
    }
};

FakeWeatherServer::FakeWeatherServer(FakeServerOptions options) : _state(std::make_unique<State>())
{
    _state->Options = std::move(options);
    _state->DelayMs = _state->Options.Delay.count();
    _state->FailStatus = _state->Options.FailStatus;
    _state->FailTimeout = _state->Options.FailTimeout;
    _state->Server.new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
    // An idle kept-alive connection holds its worker (and Stop) this long at most.
    _state->Server.set_keep_alive_timeout(1);
    // Answers are written in more than one piece; without this, on a reused connection each
    // waits for the client's delayed ACK (about 40 ms), which the benchmarks would measure.
    _state->Server.set_tcp_nodelay(true);
    _state->Server.set_pre_routing_handler(
        [state = _state.get()](const httplib::Request &request, httplib::Response &response) {
            return state->BeforeRoute(request, response);
        });
    _state->AddRoutes();
}

FakeWeatherServer::~FakeWeatherServer()
{
    Stop();
}

bool FakeWeatherServer::Start()
{
    if (_state->Listener.joinable())
        return true;
    State &s = *_state;
    // Both ways of binding report failure as -1, so the one check below covers them.
    if (s.Options.Port == 0)
        s.BoundPort = s.Server.bind_to_any_port(Loopback);
    else
        s.BoundPort = s.Server.bind_to_port(Loopback, s.Options.Port) ? s.Options.Port : -1;
    if (s.BoundPort <= 0)
        return false;
    {
        std::lock_guard lock(s.Mutex);
        s.Stopping = false;
    }
    // Must be cleared before the thread starts, or a flag left from an earlier run would end the
    // wait below too soon.
    s.ListenerEnded = false;
    s.Listener = std::thread([&s] {
        s.Server.listen_after_bind();
        s.ListenerEnded = true;
    });
    // httplib 0.11 has no wait_until_ready: the flag turns on once the accept loop runs.
    while (!s.Server.is_running() && !s.ListenerEnded)
        std::this_thread::sleep_for(milliseconds(1));
    // The loop was left because the listener ended without running; joining it makes the thread
    // non-joinable again, so Start can be retried.
    if (!s.Server.is_running()) {
        s.Listener.join();
        return false;
    }
    return true;
}

void FakeWeatherServer::Stop()
{
    State &s = *_state;
    if (!s.Listener.joinable())
        return;
    {
        std::lock_guard lock(s.Mutex);
        // Set under the mutex so that a pausing request cannot miss the wakeup between testing the
        // flag and going to sleep.
        s.Stopping = true;
    }
    // Waking comes before the join because the listener waits for its workers on the way out; a
    // request held for 30000 ms would otherwise delay Stop that long.
    s.Wake.notify_all();
    s.Server.stop();
    s.Listener.join();
}

int FakeWeatherServer::Port() const
{
    return _state->BoundPort;
}

std::string FakeWeatherServer::BaseUrl() const
{
    return std::string("http://") + Loopback + ":" + std::to_string(Port());
}

void FakeWeatherServer::SetDelay(milliseconds delay)
{
    _state->DelayMs = delay.count();
}

void FakeWeatherServer::SetFailStatus(int status)
{
    _state->FailStatus = status;
}

void FakeWeatherServer::SetFailTimeout(bool hold)
{
    // Switching this off affects later requests only; one already held stays until HoldLimit or
    // Stop.
    _state->FailTimeout = hold;
}

std::size_t FakeWeatherServer::RequestCount() const
{
    std::lock_guard lock(_state->Mutex);
    return _state->Log.size();
}

std::vector<FakeRequest> FakeWeatherServer::Requests() const
{
    std::lock_guard lock(_state->Mutex);
    return _state->Log;
}

void FakeWeatherServer::ClearRequests()
{
    std::lock_guard lock(_state->Mutex);
    _state->Log.clear();
}

} // namespace Corvanel::Tools
