// SPDX-License-Identifier: MIT
#include "app/Hosting/ServiceProvider.h"
#include "app/Services/Routing/Router.h"
#include "app/Services/ServiceExtensions.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/ILoggerFactory.h"

#include <gtest/gtest.h>

using namespace Corvanel::Weather;
using Corvanel::Weather::Hosting::ServiceCollection;
using Corvanel::Weather::Hosting::ServiceProvider;

// Registers the core services and view models in one collection, builds a container from it and
// checks that the main services resolve. Asking twice for the status store must give the same
// object.
TEST(ServiceExtensions, CoreServicesAreSingleInstancesOfTheContainer)
{
    ServiceCollection services;
    // The dispatcher is supplied by the test and goes in before the container is built from the
    // registrations.
    services.AddSingletonInstance<Corvanel::Extensions::MVVM::V2::IDispatcher>(
        std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>());
    Services::ServiceExtensions::RegisterViewModels(Services::ServiceExtensions::RegisterCoreServices(services));
    auto provider = std::make_shared<ServiceProvider>(services.Registrations());

    EXPECT_NE(provider->GetService<Corvanel::Platform::ILoggerFactory>(), nullptr);
    auto status = provider->GetRequiredService<Stores::StatusStore>();
    EXPECT_EQ(provider->GetRequiredService<Stores::StatusStore>(), status);
    EXPECT_NE(provider->GetService<Stores::WeatherDataStore>(), nullptr);
    // The cast proves that the interface is served by the real Router, which must start with no
    // current view model.
    auto router = std::dynamic_pointer_cast<Services::Routing::Router>(provider->GetRequiredService<Services::Routing::IRouter>());
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->Current(), nullptr);
    provider->Dispose();
}
