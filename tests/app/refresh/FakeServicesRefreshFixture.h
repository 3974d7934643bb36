// SPDX-License-Identifier: MIT
#pragma once

#include "app/Composition/OpenMeteoWeatherProviders.h"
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

#include <memory>

namespace RefreshTests {

using namespace Corvanel;

// The background service with the real providers, through the curl transport, against an
// in-process fake of the web services run with `options`; the caches in a temporary folder.
class FakeServicesRefresh : public ::testing::Test
{
protected:
    explicit FakeServicesRefresh(Tools::FakeServerOptions options) : server(std::move(options)) {}

    void SetUp() override
    {
        ASSERT_TRUE(server.Start());
        environment.Transport = std::make_shared<Platform::CurlTransport>();
        for (int id = 0; id < Platform::ServiceIdCount; ++id)
            environment.Endpoints.Set(static_cast<Platform::ServiceId>(id),
                                      Platform::ServiceEndpoint{QStringLiteral("http"), QStringLiteral("127.0.0.1"), server.Port()});
        dependencies.Providers = std::make_shared<Weather::Services::OpenMeteoWeatherProviders>(
            std::make_shared<Weather::Helpers::Services::OpenMeteoHelper>(environment),
            std::make_shared<Weather::Helpers::Services::SunriseSunsetHelper>(environment));
        dependencies.Dispatcher = dispatcher;
        dependencies.CacheDirectory = temp.filePath(QStringLiteral("cache"));
        dependencies.UiThread = QThread::currentThread();
        service = std::make_shared<Weather::Services::WeatherBackgroundService>(preferences, status, data, logger,
                                                                                dependencies);
    }

    void TearDown() override
    {
        // Closing the client connections first spares the server's wait for idle keep-alive ones.
        if (service)
            service->Dispose();
        service.reset();
        dependencies.Providers.reset();
        environment.Transport.reset();
        server.Stop();
        // Work still queued for the UI thread holds the stores, which hold the dispatcher: run
        // it, as the event loop would, so that the queue lets go of them.
        dispatcher->RunPending();
    }

    Tools::FakeWeatherServer server;
    Weather::Helpers::Services::ProviderEnvironment environment;
    QTemporaryDir temp;
    std::shared_ptr<Extensions::MVVM::V2::ManualDispatcher> dispatcher =
        std::make_shared<Extensions::MVVM::V2::ManualDispatcher>();
    std::shared_ptr<Platform::CapturingLogger> logger =
        std::make_shared<Platform::CapturingLogger>(QStringLiteral("Corvanel.Weather.Services.WeatherBackgroundService"));
    std::shared_ptr<Weather::Stores::PreferencesStore> preferences = std::make_shared<Weather::Stores::PreferencesStore>();
    std::shared_ptr<Weather::Stores::StatusStore> status = std::make_shared<Weather::Stores::StatusStore>(dispatcher);
    std::shared_ptr<Weather::Stores::WeatherDataStore> data = std::make_shared<Weather::Stores::WeatherDataStore>();
    Weather::Services::WeatherBackgroundService::Dependencies dependencies;
    std::shared_ptr<Weather::Services::WeatherBackgroundService> service;
};

} // namespace RefreshTests
