// SPDX-License-Identifier: MIT
// Refresh cycles with the real providers against the local fake of the web services.
// - One full cycle (empty caches, so all seven requests go out) with 200 ms of delay per
//   answer: the cycle's wall time and its ratio to the slowest single request; the requests
//   run in parallel, so the ratio should stay close to 1.
// - 1,000 cycles without delay: resident memory after the first 10, after 100 and after the last,
//   so that growth shows (glibc's per-thread arenas add some; MALLOC_ARENA_MAX=1 shows the rest).
// - 10,000 cycles without delay, sampled after malloc_trim: the bytes the heap holds in use
//   (what the program has allocated and not freed) beside the resident memory, so that growth
//   of the one tells a leak from the allocator's keeping of freed pages in the other.
#include "app/Composition/OpenMeteoWeatherProviders.h"
#include "app/Services/WeatherBackgroundService.h"

#include "platform/Http/CurlTransport.h"
#include "platform/Logging/NullLogger.h"
#include "weather/Helpers/Services/OpenMeteoHelper.h"
#include "weather/Helpers/Services/SunriseSunsetHelper.h"

#include "tools/fake_services/FakeWeatherServer.h"
#include "tests/LoopbackEndpoints.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

namespace {

using namespace Corvanel;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Weather::Services::WeatherBackgroundService;

// Posted work runs at once on the posting thread: no UI thread here.
class InlineDispatcher final : public Extensions::MVVM::V2::IDispatcher {
public:
    void Post(std::function<void()> work) override { work(); }
};

double ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The fake server, the real providers over curl, the stores and a service with its own caches.
struct Rig {
    explicit Rig(std::chrono::milliseconds delay)
    {
        Tools::FakeServerOptions options;
        options.Delay = delay;
        server = std::make_unique<Tools::FakeWeatherServer>(options);
        if (!server->Start())
            throw std::runtime_error("the fake server could not start");
        environment.Transport = std::make_shared<Platform::CurlTransport>();
        environment.Endpoints = LoopbackEndpoints(server->Port());
        openMeteo = std::make_shared<Weather::Helpers::Services::OpenMeteoHelper>(environment);
        sunriseSunset = std::make_shared<Weather::Helpers::Services::SunriseSunsetHelper>(environment);
        providers = std::make_shared<Weather::Services::OpenMeteoWeatherProviders>(openMeteo, sunriseSunset);

        auto dispatcher = std::make_shared<InlineDispatcher>();
        WeatherBackgroundService::Dependencies dependencies;
        dependencies.Providers = providers;
        dependencies.Dispatcher = dispatcher;
        dependencies.CacheDirectory = temp.filePath(QStringLiteral("cache"));
        service = std::make_shared<WeatherBackgroundService>(std::make_shared<Weather::Stores::PreferencesStore>(),
                                                             std::make_shared<Weather::Stores::StatusStore>(dispatcher),
                                                             data, Platform::NullLogger::Instance(), dependencies);
    }
    ~Rig()
    {
        service->Dispose();
        service.reset();
        providers.reset();
        openMeteo.reset();
        sunriseSunset.reset();
        environment.Transport.reset(); // closes the connections, so the server need not wait for them
        server->Stop();
    }

    void Cycle() const
    {
        if (!service->FetchAsync().WaitFor(60s))
            throw std::runtime_error("a cycle did not end");
    }

    // Each of the seven requests alone, one after another; the longest of them.
    double SlowestSingleRequestMs() const
    {
        const QString lat = QStringLiteral("39.4301"), lon = QStringLiteral("-77.80416");
        const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
        const QString threeDaysAgo = QDate::currentDate().addDays(-3).toString(Qt::ISODate);
        const auto logger = Platform::NullLogger::Instance();
        const std::function<void()> requests[] = {
            [&] { providers->BuildCurrentForecast(lat, lon, logger, {}); },
            [&] { providers->BuildHourlyForecast(lat, lon, logger, {}); },
            [&] { providers->BuildDailyForecast(lat, lon, 14, logger, {}); },
            [&] { providers->BuildYesterdayHourlyForecast(lat, lon, yesterday, logger, {}); },
            [&] { providers->BuildYesterdayDailyForecast(lat, lon, threeDaysAgo, yesterday, logger, {}); },
            [&] { providers->BuildAirQualityPoint(lat, lon, logger, {}); },
            [&] { providers->BuildSunMoonPoint(lat, lon, logger, {}); },
        };
        double slowest = 0;
        for (const auto &request : requests) {
            const auto start = Clock::now();
            request();
            slowest = std::max(slowest, Milliseconds(Clock::now() - start));
        }
        return slowest;
    }

    QTemporaryDir temp;
    std::unique_ptr<Tools::FakeWeatherServer> server;
    Weather::Helpers::Services::ProviderEnvironment environment;
    std::shared_ptr<Weather::Helpers::Services::OpenMeteoHelper> openMeteo;
    std::shared_ptr<Weather::Helpers::Services::SunriseSunsetHelper> sunriseSunset;
    std::shared_ptr<Weather::Services::IWeatherProviders> providers;
    std::shared_ptr<Weather::Stores::WeatherDataStore> data = std::make_shared<Weather::Stores::WeatherDataStore>();
    std::shared_ptr<WeatherBackgroundService> service;
};

void BM_OneCycleWith200msPerRequest(benchmark::State &state)
{
    double cycleMs = 0, slowestMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Rig rig(200ms); // fresh caches: all seven requests go out
        slowestMs = rig.SlowestSingleRequestMs();
        state.ResumeTiming();
        const auto start = Clock::now();
        rig.Cycle();
        cycleMs = Milliseconds(Clock::now() - start);
        state.PauseTiming();
        if (rig.data->HourlyForecast().empty() || !rig.data->SunMoonPoint())
            state.SkipWithError("the cycle brought no data");
        state.ResumeTiming();
    }
    state.counters["cycle_ms"] = cycleMs;
    state.counters["slowest_request_ms"] = slowestMs;
    state.counters["ratio"] = slowestMs > 0 ? cycleMs / slowestMs : 0;
    std::printf("one cycle, 200 ms per answer: %.1f ms wall, slowest single request %.1f ms, ratio %.2f\n", cycleMs,
                slowestMs, slowestMs > 0 ? cycleMs / slowestMs : 0);
}
BENCHMARK(BM_OneCycleWith200msPerRequest)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThousandCyclesResidentMemory(benchmark::State &state)
{
    double after10 = 0, after100 = 0, after1000 = 0;
    for (auto _ : state) {
        Rig rig(0ms);
        for (int i = 1; i <= 1000; ++i) {
            rig.Cycle();
            rig.server->ClearRequests(); // the fake keeps every request it saw; not ours to count
            if (i == 10)
                after10 = ResidentKiB();
            if (i == 100)
                after100 = ResidentKiB(); // connection and allocator pools are warm by now
        }
        after1000 = ResidentKiB();
    }
    state.counters["rss_after_10_KiB"] = after10;
    state.counters["rss_after_100_KiB"] = after100;
    state.counters["rss_after_1000_KiB"] = after1000;
    state.counters["growth_KiB"] = after1000 - after10;
    std::printf("1,000 cycles without delay: resident %.0f KiB after 10, %.0f KiB after 100, %.0f KiB after 1,000 "
                "(%+.0f KiB since 10, %+.0f KiB since 100)\n",
                after10, after100, after1000, after1000 - after10, after1000 - after100);
}
BENCHMARK(BM_ThousandCyclesResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// After malloc_trim: what the heap holds in use (all arenas), in KiB.
double HeapInUseKiB()
{
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

void BM_TenThousandCyclesHeapInUse(benchmark::State &state)
{
    constexpr int Samples[] = {100, 1000, 5000, 10000};
    double heap[std::size(Samples)] = {}, resident[std::size(Samples)] = {};
    for (auto _ : state) {
        Rig rig(0ms);
        std::size_t next = 0;
        for (int i = 1; i <= Samples[std::size(Samples) - 1]; ++i) {
            rig.Cycle();
            rig.server->ClearRequests();
            if (i == Samples[next]) {
                heap[next] = HeapInUseKiB();
                resident[next] = ResidentKiB();
                ++next;
            }
        }
    }
    std::printf("10,000 cycles without delay, after malloc_trim:\n");
    for (std::size_t i = 0; i < std::size(Samples); ++i)
        std::printf("  after %5d: heap in use %8.0f KiB, resident %8.0f KiB\n", Samples[i], heap[i], resident[i]);
    const double cycles = Samples[std::size(Samples) - 1] - Samples[0];
    std::printf("  per cycle since %d: heap in use %+.3f KiB, resident %+.3f KiB\n", Samples[0],
                (heap[std::size(Samples) - 1] - heap[0]) / cycles, (resident[std::size(Samples) - 1] - resident[0]) / cycles);
    state.counters["heap_growth_per_cycle_KiB"] = (heap[std::size(Samples) - 1] - heap[0]) / cycles;
    state.counters["rss_growth_per_cycle_KiB"] = (resident[std::size(Samples) - 1] - resident[0]) / cycles;
}
BENCHMARK(BM_TenThousandCyclesHeapInUse)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
