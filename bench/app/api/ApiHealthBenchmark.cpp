// SPDX-License-Identifier: MIT
// GET /api/health from 16 client threads against the running service on a free loopback port:
// prints requests per second and the number of failed requests.
#include "app/Services/Api/ApiHostService.h"
#include "platform/Logging/NullLogger.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using namespace Corvanel;
using namespace Corvanel::Weather::Services::Api;

// Measures how fast the API service answers health requests under parallel load. The benchmark
// starts a service with stub dependencies, waits until it reports its port, lets the client
// threads send a fixed total of requests, and stops the service after the timed loop. Posted work
// runs at once on the posting thread, so no event loop is needed.
class InlineDispatcher final : public Extensions::MVVM::V2::IDispatcher {
public:
    void Post(std::function<void()> work) override { work(); }
};

// Satisfies the service's address search with an already completed task that holds no result.
Platform::Task<Weather::Services::AddressMatches> NoSearch(const QString &, const QString &,
                                                          std::shared_ptr<Platform::ILogger>,
                                                          const Platform::CancellationToken &) {
    return Platform::Task<Weather::Services::AddressMatches>::FromResult(std::nullopt);
}

constexpr int ClientThreads = 16;
constexpr int TotalRequests = 20000;

void BM_ParallelHealth(benchmark::State &state) {
    ApiHostOptions options;
    options.Port = 0;
    // The program's log set-up drops Debug events, so the null logger costs what the real one would.
    ApiHostService service(Platform::NullLogger::Instance(), ApiPreferences{[] { return true; }, [](auto) {}},
                           std::make_shared<InlineDispatcher>(), &NoSearch, options);
    service.StartAsync({}).Get();
    auto listening = service.Listening();
    // The wait is bounded, so a service that never starts listening ends the benchmark with an
    // error instead of hanging it.
    if (!listening.WaitFor(std::chrono::seconds(10)) || listening.IsFaulted()) {
        state.SkipWithError("the service did not start listening");
        return;
    }
    const int port = listening.Get();

    for (auto _ : state) {
        std::atomic<int> failures{0};
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> clients;
        for (int t = 0; t < ClientThreads; ++t) {
            // The thread number is captured by value because the loop goes on changing it; the
            // failure counter is shared by reference and outlives the threads, which are joined
            // below.
            clients.emplace_back([&, t] {
                httplib::Client client("127.0.0.1", port);
                // Each thread keeps its own client and reuses its connection, so connection set-up
                // is not paid on every request.
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                // The first threads take one extra request each when the total does not divide
                // evenly; 20000 over 16 gives 1250 each with none left over.
                const int count = TotalRequests / ClientThreads + (t < TotalRequests % ClientThreads ? 1 : 0);
                for (int i = 0; i < count; ++i) {
                    auto result = client.Get("/api/health");
                    // The result is empty when no response arrived at all, so it is tested before
                    // the status is read.
                    if (!result || result->status != 200)
                        ++failures;
                }
            });
        }
        for (auto &client : clients)
            client.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // UseManualTime below makes this the reported time; it covers starting and joining the
        // threads too.
        state.SetIterationTime(seconds);
        state.counters["requests_per_second"] = TotalRequests / seconds;
        state.counters["failures"] = failures.load();
        std::printf("GET /api/health x %d from %d threads: %.0f requests/s, %d failures\n", TotalRequests,
                    ClientThreads, TotalRequests / seconds, failures.load());
    }
    service.StopAsync({}).Get();
}

BENCHMARK(BM_ParallelHealth)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
