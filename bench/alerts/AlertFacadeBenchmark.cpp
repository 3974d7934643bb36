// SPDX-License-Identifier: MIT
// One alert query for a point in Germany (GDACS, EMSC, Meteoalarm and DWD) against the local
// fake of the services, each answer held back 200 ms: once the four services one after the
// other through the single-service operations, once the combined call, which asks them all at
// the same time. Prints both wall times, their ratio and the combined call's ratio to one delay;
// asserts nothing.
#include "alerts/Helpers/Services/WeatherAlertHelper.h"

#include "platform/Http/CurlTransport.h"
#include "platform/Logging/NullLogger.h"

#include "tools/fake_services/FakeWeatherServer.h"
#include "tests/LoopbackEndpoints.h"

#include <chrono>
#include <cstdio>

using namespace Corvanel;
using Weather::Helpers::Services::WeatherAlertHelper;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Rounds = 5;
constexpr std::chrono::milliseconds Delay{200};
const QString Lat = QStringLiteral("52.52");
const QString Lon = QStringLiteral("13.40");

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main()
{
    Tools::FakeServerOptions options;
    options.Delay = Delay;
    Tools::FakeWeatherServer server(options);
    if (!server.Start()) {
        std::fprintf(stderr, "the fake services could not start\n");
        return 1;
    }
    const Platform::ServiceEndpoints endpoints = LoopbackEndpoints(server.Port());
    auto helper = std::make_unique<WeatherAlertHelper>(std::make_shared<Platform::CurlTransport>(), endpoints);
    const auto logger = Platform::NullLogger::Instance();

    int failures = 0;
    std::size_t requestsPerCall = 0;
    Clock::duration sequential{}, parallel{};
    for (int round = 0; round < Rounds; ++round) {
        auto start = Clock::now();
        failures += helper->BuildGdacsAlertsAsync(Lat, Lon, logger) ? 0 : 1;
        failures += helper->BuildEmscAlertsAsync(Lat, Lon, 500, logger) ? 0 : 1;
        failures += helper->BuildMeteoalarmAlertsAsync(Lat, Lon, logger) ? 0 : 1;
        failures += helper->BuildDwdAlertsAsync(Lat, Lon, logger) ? 0 : 1;
        sequential += Clock::now() - start;

        server.ClearRequests();
        start = Clock::now();
        const auto merged = helper->BuildCombinedAlertsAsync(Lat, Lon, logger);
        parallel += Clock::now() - start;
        failures += merged && merged->DataSources.size() == 4 ? 0 : 1;
        requestsPerCall = server.RequestCount();
    }
    helper.reset(); // closes the connections before the server stops
    server.Stop();

    const double seq = Milliseconds(sequential) / Rounds;
    const double par = Milliseconds(parallel) / Rounds;
    std::printf("alert query for (%s, %s): %zu requests, %lld ms server delay each, mean of %d rounds\n",
                qPrintable(Lat), qPrintable(Lon), requestsPerCall, static_cast<long long>(Delay.count()), Rounds);
    std::printf("  sequential: %8.1f ms\n", seq);
    std::printf("  parallel:   %8.1f ms (the combined call)\n", par);
    std::printf("  ratio sequential / parallel: %.2f\n", par > 0 ? seq / par : 0.0);
    std::printf("  ratio parallel / one delay:  %.2f\n", par / static_cast<double>(Delay.count()));
    if (failures != 0)
        std::printf("  calls without their answers: %d\n", failures);
    return 0;
}
