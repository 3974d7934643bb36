// SPDX-License-Identifier: MIT
#pragma once

#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/ServiceCollection.h"
#include "app/Hosting/ServiceProvider.h"
#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"
#include "app/ViewModels/RootViewModel.h"
#include "app/ViewModels/TabViewModel.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/ILoggerFactory.h"
#include "platform/Threading/WorkerPool.h"
#include "platform/Time/FakeClock.h"

#include <memory>

// The program's real container with a store that reads no file, a fixed clock (15 March 2025,
// 14:05) and a current forecast already in the weather store, so no page starts a fetch.
class ShellFixture
{
public:
    // `loggers`, when given, replaces the program's logger factory.
    explicit ShellFixture(bool desktopMode = true, std::shared_ptr<Corvanel::Platform::ILoggerFactory> loggers = nullptr)
    {
        using namespace Corvanel::Weather;
        using Hosting::ServiceProvider;
        // The container is given the very objects the fixture keeps, so a test can run queued work
        // or read the clock that the program's services use.
        services.AddSingletonInstance<Corvanel::Extensions::MVVM::V2::IDispatcher>(dispatcher);
        services.AddSingletonInstance<Corvanel::Platform::IClock>(clock);
        // Made by the container on demand, with two worker threads.
        services.AddSingleton<Corvanel::Platform::WorkerPool>(
            [](ServiceProvider &) { return std::make_shared<Corvanel::Platform::WorkerPool>(2); });
        Services::ServiceExtensions::RegisterViewModels(Services::ServiceExtensions::RegisterCoreServices(services));
        // Default dependencies, so the store gets no key tester, workers or dispatcher of its own
        // from here.
        services.AddSingleton<Stores::PreferencesStore>(
            [](ServiceProvider &) { return std::make_shared<Stores::PreferencesStore>(Stores::PreferencesStore::Dependencies{}); });
        // A null `loggers` leaves the registrations as they are.
        if (loggers)
            services.AddSingletonInstance<Corvanel::Platform::ILoggerFactory>(std::move(loggers));
        // The provider is built from the registrations gathered so far, so every service has to be
        // added above this line.
        provider = std::make_shared<ServiceProvider>(services.Registrations());
        // Must come before the first Root() or Tabs(), because the tab captions read the mode when
        // the menu is built.
        Preferences()->SetIsDesktopMode(desktopMode);
        // An empty forecast is enough to count as present. It too has to be in place before a view
        // model that could fetch is activated.
        provider->GetRequiredService<Stores::WeatherDataStore>()->SetCurrentForecast(
            std::make_shared<Stores::DetailedForecastPointPtr::element_type>());
    }
    // Disposes the container while the dispatcher and clock still exist, since members are
    // destroyed only after this body.
    ~ShellFixture() { provider->Dispose(); }

    // Asks the container at each call; the tests rely on getting the same object that the views
    // hold.
    std::shared_ptr<Corvanel::Weather::ViewModels::RootViewModel> Root()
    {
        return provider->GetRequiredService<Corvanel::Weather::ViewModels::RootViewModel>();
    }
    std::shared_ptr<Corvanel::Weather::Stores::PreferencesStore> Preferences()
    {
        return provider->GetRequiredService<Corvanel::Weather::Stores::PreferencesStore>();
    }
    std::shared_ptr<Corvanel::Weather::Stores::StatusStore> Status()
    {
        return provider->GetRequiredService<Corvanel::Weather::Stores::StatusStore>();
    }
    std::shared_ptr<Corvanel::Weather::ViewModels::TabViewModel> Tabs()
    {
        return provider->GetRequiredService<Corvanel::Weather::ViewModels::TabViewModel>();
    }

    std::shared_ptr<Corvanel::Extensions::MVVM::V2::ManualDispatcher> dispatcher =
        std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>();
    std::shared_ptr<Corvanel::Platform::FakeClock> clock = std::make_shared<Corvanel::Platform::FakeClock>(
        QDateTime(QDate(2025, 3, 15), QTime(14, 5), Qt::UTC));
    // Declared above the provider, so it is there before the provider and destroyed after it.
    Corvanel::Weather::Hosting::ServiceCollection services;
    std::shared_ptr<Corvanel::Weather::Hosting::ServiceProvider> provider;
};
