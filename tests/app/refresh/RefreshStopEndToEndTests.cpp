// SPDX-License-Identifier: MIT
// The host's stop while the real providers wait for answers that the local fake holds back.
#include "app/Composition/OpenMeteoWeatherProviders.h"
#include "app/Logging/LogEvents.h"
#include "app/Services/WeatherBackgroundService.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Http/CurlTransport.h"
#include "platform/Logging/CapturingLogger.h"
#include "weather/Helpers/Services/OpenMeteoHelper.h"
#include "weather/Helpers/Services/SunriseSunsetHelper.h"

#include "tools/fake_services/FakeWeatherServer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

#include <thread>

namespace {

using namespace Corvanel;
using namespace std::chrono_literals;
using Weather::Logging::LogEvents;
using Weather::Services::WeatherBackgroundService;

TEST(RefreshStopEndToEnd, AStopWhileTheServicesHoldTheirAnswersEndsWithinTheHostsLimit)
{
    Tools::FakeServerOptions options;
    options.FailTimeout = true; // every request is held without an answer
    Tools::FakeWeatherServer server(options);
    ASSERT_TRUE(server.Start());
    Weather::Helpers::Services::ProviderEnvironment environment;
    environment.Transport = std::make_shared<Platform::CurlTransport>();
    for (int id = 0; id < Platform::ServiceIdCount; ++id)
        environment.Endpoints.Set(static_cast<Platform::ServiceId>(id),
                                  Platform::ServiceEndpoint{QStringLiteral("http"), QStringLiteral("127.0.0.1"), server.Port()});

    QTemporaryDir temp;
    auto dispatcher = std::make_shared<Extensions::MVVM::V2::ManualDispatcher>();
    auto logger = std::make_shared<Platform::CapturingLogger>(QStringLiteral("Corvanel.Weather.Services.WeatherBackgroundService"));
    auto preferences = std::make_shared<Weather::Stores::PreferencesStore>();
    auto status = std::make_shared<Weather::Stores::StatusStore>(dispatcher);
    auto data = std::make_shared<Weather::Stores::WeatherDataStore>();
    WeatherBackgroundService::Dependencies dependencies;
    dependencies.Providers = std::make_shared<Weather::Services::OpenMeteoWeatherProviders>(
        std::make_shared<Weather::Helpers::Services::OpenMeteoHelper>(environment),
        std::make_shared<Weather::Helpers::Services::SunriseSunsetHelper>(environment));
    dependencies.Dispatcher = dispatcher;
    dependencies.CacheDirectory = temp.filePath(QStringLiteral("cache"));
    dependencies.UiThread = QThread::currentThread();
    auto service = std::make_shared<WeatherBackgroundService>(preferences, status, data, logger, dependencies);

    service->StartAsync({});
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (server.RequestCount() < 7 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(server.RequestCount(), 7u);

    // The host gives its services five seconds in all; the group limit alone is ten.
    ASSERT_TRUE(service->StopAsync({}).WaitFor(5s));
    // The stop waits a bounded time for the cancelled requests, so on a busy machine a client's
    // own cancellation Warning (it carries no event id) may still follow the loop's last line.
    const auto &records = logger->Records();
    const auto stopped = std::find_if(records.begin(), records.end(), [](const auto &record) {
        return record.Id && record.Id->Id == LogEvents::Weather::LoopStopped;
    });
    ASSERT_NE(stopped, records.end());
    for (auto after = std::next(stopped); after != records.end(); ++after) {
        EXPECT_EQ(after->Level, Platform::LogLevel::Warning) << after->Message.toStdString();
        EXPECT_TRUE(!after->Id || after->Id->Id == 0) << after->Message.toStdString();
    }
    for (const auto &record : records)
        EXPECT_LT(record.Level, Platform::LogLevel::Error) << record.Message.toStdString();

    service->Dispose();
    service.reset();
    dependencies.Providers.reset();
    environment.Transport.reset();
    server.Stop();
}

} // namespace
