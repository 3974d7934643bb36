// SPDX-License-Identifier: MIT
// One refresh cycle with the real providers, through the curl transport, against the local fake
// of the weather services: into the stores and the day's caches.
#include "app/Logging/LogEvents.h"
#include "app/Composition/OpenMeteoWeatherProviders.h"
#include "app/Services/WeatherBackgroundService.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Http/CurlTransport.h"
#include "platform/Logging/CapturingLogger.h"
#include "weather/Helpers/Services/OpenMeteoHelper.h"
#include "weather/Helpers/Services/SunriseSunsetHelper.h"

#include "tools/fake_services/FakeWeatherServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

using namespace Corvanel;
using namespace std::chrono_literals;
using Weather::Logging::LogEvents;
using Weather::Services::WeatherBackgroundService;

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RefreshEndToEnd, OneCycleAgainstTheFakeServicesFillsTheStoresAndTheCaches)
{
    Tools::FakeServerOptions options;
    options.Delay = 50ms;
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

    ASSERT_TRUE(service->FetchAsync().WaitFor(20s));
    dispatcher->RunPending();

    for (const auto &record : logger->Records())
        EXPECT_LT(record.Level, Platform::LogLevel::Warning) << record.Message.toStdString();
    EXPECT_EQ(server.RequestCount(), 7u);
    ASSERT_TRUE(data->CurrentForecast());
    EXPECT_TRUE(data->CurrentForecast()->Temperature());
    EXPECT_EQ(data->HourlyForecast().size(), 48u);
    EXPECT_EQ(data->DailyForecast().size(), 14u);
    EXPECT_EQ(data->YesterdayHourlyForecast().size(), 24u);
    EXPECT_EQ(data->YesterdayDailyForecast().size(), 3u);
    EXPECT_TRUE(data->AirQualityPoint().UsAqi());
    ASSERT_TRUE(data->SunMoonPoint());
    EXPECT_FALSE(data->SunMoonPoint()->Sunrise().isEmpty());
    EXPECT_TRUE(data->IsSunMoonPointValid());
    EXPECT_FALSE(status->IsLoading());
    EXPECT_EQ(logger->Records().back().Id->Id, LogEvents::Weather::FetchCompleted);
    for (const char *name : {"sunrisesunset_cache.json", "yesterday_hourly_forecast_cache.json",
                             "yesterday_daily_forecast_cache.json"})
        EXPECT_TRUE(ReadFile(QDir(dependencies.CacheDirectory).filePath(QString::fromUtf8(name)))
                        .startsWith("{\"cache_date\":\"" + QDate::currentDate().toString(Qt::ISODate).toUtf8()
                                    + "\",\"location\":\"39.4301,-77.80416\",\"data\":"))
            << name;

    // The same day again: the three slow sets come from the caches, four requests go out.
    server.ClearRequests();
    ASSERT_TRUE(service->FetchAsync().WaitFor(20s));
    dispatcher->RunPending();
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_EQ(data->YesterdayHourlyForecast().size(), 24u);
    EXPECT_TRUE(data->IsSunMoonPointValid());
    // Closing the client connections first spares the server's wait for idle keep-alive ones.
    service->Dispose();
    service.reset();
    dependencies.Providers.reset();
    environment.Transport.reset();
    server.Stop();
}

} // namespace
