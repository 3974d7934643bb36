// SPDX-License-Identifier: MIT
#include "app/Hosting/ServiceProvider.h"
#include "app/Services/Routing/Router.h"
#include "app/Composition/ServiceExtensions.h"
#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/ViewModels/DashboardViewModel.h"
#include "app/ViewModels/LocationsViewModel.h"
#include "app/ViewModels/PollenViewModel.h"
#include "app/ViewModels/PrecipitationViewModel.h"
#include "app/ViewModels/PreferencesViewModel.h"
#include "app/ViewModels/RootViewModel.h"
#include "app/ViewModels/TabViewModel.h"
#include "app/ViewModels/WhatsNewViewModel.h"
#include "app/Stores/WeatherDataStore.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/ILoggerFactory.h"
#include "platform/Threading/WorkerPool.h"

#include <gtest/gtest.h>

using namespace Corvanel::Weather;
using Corvanel::Weather::Hosting::ServiceCollection;
using Corvanel::Weather::Hosting::ServiceProvider;

// Fills a service container through the program's own registration functions and checks what it
// hands out. Registrations gather in a ServiceCollection, a ServiceProvider is built from them,
// and services are then looked up by type or by class name. The first test looks at the core
// services alone; the second resolves the root view model, which also sets the router's first
// page. Both supply a ManualDispatcher and dispose of the provider at the end.
TEST(ServiceExtensions, CoreServicesAreSingleInstancesOfTheContainer)
{
    ServiceCollection services;
    services.AddSingletonInstance<Corvanel::Extensions::MVVM::V2::IDispatcher>(
        std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>());
    // The inner call runs first, and the view models are added to the collection it returns.
    Services::ServiceExtensions::RegisterViewModels(Services::ServiceExtensions::RegisterCoreServices(services));
    auto provider = std::make_shared<ServiceProvider>(services.Registrations());

    EXPECT_NE(provider->GetService<Corvanel::Platform::ILoggerFactory>(), nullptr);
    auto status = provider->GetRequiredService<Stores::StatusStore>();
    // A second lookup must give the same pointer, which is what makes the store a single instance.
    EXPECT_EQ(provider->GetRequiredService<Stores::StatusStore>(), status);
    EXPECT_NE(provider->GetService<Stores::WeatherDataStore>(), nullptr);
    auto router = std::dynamic_pointer_cast<Services::Routing::Router>(provider->GetRequiredService<Services::Routing::IRouter>());
    ASSERT_NE(router, nullptr);
    // Registering and resolving the router opens no page; Current stays null because this test
    // never asks for the root view model.
    EXPECT_EQ(router->Current(), nullptr);
    provider->Dispose();
}

// No navigation call is made here: resolving the root view model is itself expected to bring the
// tab menu into the router.
TEST(ServiceExtensions, TheRootViewModelShowsTheTabMenuAndEveryPageResolvesByClassName)
{
    ServiceCollection services;
    services.AddSingletonInstance<Corvanel::Extensions::MVVM::V2::IDispatcher>(
        std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>());
    services.AddSingleton<Corvanel::Platform::WorkerPool>(
        [](ServiceProvider &) { return std::make_shared<Corvanel::Platform::WorkerPool>(2); });
    Services::ServiceExtensions::RegisterViewModels(Services::ServiceExtensions::RegisterCoreServices(services));
    // A store with the defaults and no file, so the test reads and writes nothing on disk.
    services.AddSingleton<Stores::PreferencesStore>(
        [](ServiceProvider &) { return std::make_shared<Stores::PreferencesStore>(Stores::PreferencesStore::Dependencies{}); });
    // The provider is built from the registrations gathered so far, so replacements such as the
    // store above have to be in place before this line.
    auto provider = std::make_shared<ServiceProvider>(services.Registrations());

    // Must come before Current is read, since the router has no page until the root view model
    // exists.
    auto root = provider->GetRequiredService<ViewModels::RootViewModel>();
    auto router = provider->GetRequiredService<Services::Routing::IRouter>();
    // Compares pointers, so the router has to hold the container's own TabViewModel and not a
    // second one.
    EXPECT_EQ(std::dynamic_pointer_cast<Services::Routing::Router>(router)->Current(),
              provider->GetRequiredService<ViewModels::TabViewModel>());

    // className() includes the namespaces, so the lookup below is made with the fully qualified
    // name.
    const QMetaObject *pages[] = {&ViewModels::DashboardViewModel::staticMetaObject, &ViewModels::PollenViewModel::staticMetaObject,
                                  &ViewModels::PrecipitationViewModel::staticMetaObject,
                                  &ViewModels::PreferencesViewModel::staticMetaObject,
                                  &ViewModels::LocationsViewModel::staticMetaObject, &ViewModels::WhatsNewViewModel::staticMetaObject};
    for (const QMetaObject *page : pages) {
        auto object = provider->GetServiceByClassName(QString::fromLatin1(page->className()));
        // Stops the test on a null result, because the next line dereferences it.
        ASSERT_NE(object, nullptr) << page->className();
        // inherits accepts the class itself as well as a class derived from it.
        EXPECT_TRUE(object->metaObject()->inherits(page));
    }
    provider->Dispose();
}
