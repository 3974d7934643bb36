// SPDX-License-Identifier: MIT
#include "app/Services/ServiceExtensions.h"

#include "app/Hosting/ApplicationHelper.h"
#include "app/Hosting/IPreferencesSaver.h"
#include "app/Hosting/ServiceProvider.h"
#include "app/Logging/GlobalLogger.h"
#include "app/Logging/LoggerFactory.h"
#include "app/Services/Preferences/DefaultSecretProtector.h"
#include "app/Services/Preferences/PreferencesPersistenceHelper.h"
#include "app/Services/Preferences/PreferencesSaver.h"
#include "app/Services/Routing/Router.h"
#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"

#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/NullLoggerFactory.h"
#include "platform/Threading/WorkerPool.h"
#include "platform/Time/IClock.h"

#include <QCoreApplication>
#include <QThread>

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

    // 2. PreferencesStore, made on the worker pool while the resolving thread waits (the file is
    //    read and the stored pollen key tested before any view exists), with its file and the
    //    saver that the exit and clean-up sequences use.
    services.AddSingleton<PreferencesPersistenceHelper>([](ServiceProvider &) {
        return std::make_shared<PreferencesPersistenceHelper>(Helpers::ApplicationHelper::PreferencesFile(),
                                                              CreateDefaultSecretProtector());
    });
    services.AddSingleton<Stores::PreferencesStore>([](ServiceProvider &provider) {
        Stores::PreferencesStore::Dependencies dependencies;
        dependencies.Persistence = provider.GetRequiredService<PreferencesPersistenceHelper>();
        dependencies.Workers = provider.GetRequiredService<Corvanel::Platform::WorkerPool>();
        dependencies.Dispatcher = provider.GetRequiredService<Corvanel::Extensions::MVVM::V2::IDispatcher>();
        // The pollen service's key test joins here with the pollen helper; until then no key
        // counts as valid.
        dependencies.KeyTester = {};
        QThread *uiThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
        // The outer job only starts the creation, so the wait never holds a pool thread.
        auto creation = dependencies.Workers->Run([dependencies, uiThread] {
            return Stores::PreferencesStore::CreateAsync(dependencies, uiThread);
        });
        return creation.Get().Get();
    });
    services.AddSingleton<Hosting::IPreferencesSaver>([](ServiceProvider &provider) -> std::shared_ptr<Hosting::IPreferencesSaver> {
        return std::make_shared<PreferencesSaver>(provider.GetRequiredService<Stores::PreferencesStore>(),
                                                  provider.GetRequiredService<PreferencesPersistenceHelper>());
    });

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
