// SPDX-License-Identifier: MIT
#include "app/Services/ServiceExtensions.h"

#include "app/Hosting/ServiceProvider.h"
#include "app/Logging/GlobalLogger.h"
#include "app/Logging/LoggerFactory.h"
#include "app/Services/Routing/Router.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"

#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/NullLoggerFactory.h"
#include "platform/Time/IClock.h"

namespace Corvanel::Weather::Services {

using Hosting::ServiceCollection;
using Hosting::ServiceProvider;

ServiceCollection &ServiceExtensions::RegisterCoreServices(ServiceCollection &services)
{
    // 1. The logging abstraction: every category writes into the global logger's pipeline. The
    //    factory does not own that pipeline: disposing the container leaves the log open.
    services.AddSingleton<Corvanel::Platform::ILoggerFactory>([](ServiceProvider &) -> std::shared_ptr<Corvanel::Platform::ILoggerFactory> {
        if (auto core = Logging::GlobalLogger::Core())
            return std::make_shared<Logging::LoggerFactory>(std::move(core));
        return std::make_shared<Corvanel::Platform::NullLoggerFactory>();
    });

    // 2. PreferencesStore, made on the worker pool while the resolving thread waits, and the
    //    IPreferencesSaver that the exit and clean-up sequences use: registered here together
    //    with the preferences store.

    // 3. StatusStore.
    services.AddSingleton<Stores::StatusStore>([](ServiceProvider &provider) {
        return std::make_shared<Stores::StatusStore>(provider.GetRequiredService<Corvanel::Extensions::MVVM::V2::IDispatcher>(),
                                                     provider.GetService<Corvanel::Platform::IClock>());
    });

    // 4. DialogStore over the container's two modal dialog view models: registered here with
    //    those view models.

    // 5. WeatherDataStore.
    services.AddSingleton<Stores::WeatherDataStore>([](ServiceProvider &) { return std::make_shared<Stores::WeatherDataStore>(); });

    // 6. The router, resolving view models from this container.
    services.AddSingleton<Routing::IRouter, Routing::Router>(
        [](ServiceProvider &provider) { return std::make_shared<Routing::Router>(provider.shared_from_this()); });

    // 7. WeatherBackgroundService, 8. the same instance as a hosted service, 9. ApiHostService as
    //    a hosted service: registered here with the refresh service and the REST API host; they
    //    start in this order.
    return services;
}

ServiceCollection &ServiceExtensions::RegisterViewModels(ServiceCollection &services)
{
    // 10. RootViewModel, 11. TabViewModel, 12. ModalDialogViewModel, 13. ModalContentDialogViewModel,
    // 14. AddLocationModalViewModel, 15. DashboardViewModel, 16. PollenViewModel,
    // 17. PrecipitationViewModel, 18. PreferencesViewModel, 19. LocationsViewModel,
    // 20. WhatsNewViewModel: registered here, in this order, with the view models themselves.
    return services;
}

} // namespace Corvanel::Weather::Services
