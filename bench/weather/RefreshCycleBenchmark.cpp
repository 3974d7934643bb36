// SPDX-License-Identifier: MIT
// The seven requests of one refresh cycle against the local fake of the services, each answer
// held back 200 ms: once one after the other, once all at the same time from worker threads.
// Prints both wall times and their ratio; asserts nothing.
#include "weather/Helpers/Services/OpenMeteoHelper.h"
#include "weather/Helpers/Services/SunriseSunsetHelper.h"

#include "platform/Http/CurlTransport.h"
#include "platform/Threading/WorkerPool.h"

#include "tools/fake_services/FakeWeatherServer.h"
#include "tests/LoopbackEndpoints.h"

#include <QDate>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Corvanel;
using namespace Corvanel::Weather::Helpers::Services;
using Clock = std::chrono::steady_clock;

namespace {

// Builds the list of requests once and runs it twice in each round, first on the main thread and
// then on a worker pool. Each pass adds its wall time to its own total, and the totals are divided
// by the number of rounds only when they are printed. The server has to be started before its port
// is read for the endpoints, and it is stopped after the last round has collected its tasks.
constexpr int Rounds = 5;
const QString Lat = QStringLiteral("39.4301");
const QString Lon = QStringLiteral("-77.80416");

// One request each; true when it gave a result.
std::vector<std::function<bool()>> CycleRequests(const OpenMeteoHelper &openMeteo, const SunriseSunsetHelper &sunMoon)
{
    // The dates are fixed here, so all rounds ask for the same days even if midnight passes during
    // the run.
    const QDate today = QDate::currentDate();
    const QString yesterday = today.addDays(-1).toString(Qt::ISODate);
    const QString threeDaysAgo = today.addDays(-3).toString(Qt::ISODate);
    // The helpers are captured by reference and must outlive the list; the date strings are locals
    // of this function, so the closures copy them.
    return {
        [&] { return openMeteo.BuildCurrentForecastAsync(Lat, Lon) != nullptr; },
        [&] { return openMeteo.BuildHourlyForecastAsync(Lat, Lon).has_value(); },
        [&] { return openMeteo.BuildDailyForecastAsync(Lat, Lon, 14).has_value(); },
        [&] { return openMeteo.BuildAirQualityPointAsync(Lat, Lon).has_value(); },
        [&, yesterday] { return openMeteo.BuildYesterdayHourlyForecastAsync(Lat, Lon, yesterday).has_value(); },
        [&, threeDaysAgo, yesterday] {
            return openMeteo.BuildYesterdayDailyForecastAsync(Lat, Lon, threeDaysAgo, yesterday).has_value();
        },
        [&] { return sunMoon.BuildSunMoonPointAsync(Lat, Lon).has_value(); },
    };
}

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main()
{
    Tools::FakeServerOptions options;
    options.Delay = std::chrono::milliseconds(200);
    Tools::FakeWeatherServer server(options);
    if (!server.Start()) {
        std::fprintf(stderr, "the fake services could not start\n");
        return 1;
    }
    ProviderEnvironment environment;
    environment.Transport = std::make_shared<Platform::CurlTransport>();
    environment.Endpoints = LoopbackEndpoints(server.Port());
    const OpenMeteoHelper openMeteo(environment);
    const SunriseSunsetHelper sunMoon(environment);
    const auto requests = CycleRequests(openMeteo, sunMoon);
    // One worker for each request, so that no request has to queue behind another.
    Platform::WorkerPool workers(static_cast<int>(requests.size()));

    int failures = 0;
    Clock::duration sequential{}, parallel{};
    for (int round = 0; round < Rounds; ++round) {
        auto start = Clock::now();
        // A failed request is counted but does not stop the round, so its time stays in the total.
        for (const auto &request : requests)
            failures += request() ? 0 : 1;
        sequential += Clock::now() - start;

        // The clock restarts before the tasks are handed over, so the parallel time includes that
        // cost.
        start = Clock::now();
        std::vector<Platform::Task<bool>> tasks;
        // Each task refers to an element of the list, which stays unchanged and outlives the
        // tasks.
        for (const auto &request : requests)
            tasks.push_back(workers.Run([&request] { return request(); }));
        // Results are added up on this thread, so the counter needs no lock.
        for (auto &task : tasks)
            failures += task.Get() ? 0 : 1;
        parallel += Clock::now() - start;
    }
    server.Stop();

    // If the delay were the whole cost, seven requests would take 1400 ms in sequence and 200 ms
    // in parallel, a ratio of 7.00.
    const double seq = Milliseconds(sequential) / Rounds;
    const double par = Milliseconds(parallel) / Rounds;
    std::printf("refresh cycle: %zu requests, 200 ms server delay each, mean of %d rounds\n", requests.size(), Rounds);
    std::printf("  sequential: %8.1f ms\n", seq);
    std::printf("  parallel:   %8.1f ms (%zu worker threads)\n", par, requests.size());
    std::printf("  ratio sequential / parallel: %.2f\n", par > 0 ? seq / par : 0.0);
    if (failures != 0)
        std::printf("  requests without a result: %d\n", failures);
    return 0;
}
