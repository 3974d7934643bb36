// SPDX-License-Identifier: MIT
#include "app/Composition/ServiceExtensions.h"

#include "app/Composition/OpenMeteoWeatherProviders.h"
#include "app/Composition/ServiceAdapters.h"
#include "app/Hosting/ApplicationHelper.h"
#include "app/Hosting/IPreferencesSaver.h"
#include "app/Hosting/ServiceProvider.h"
#include "app/Logging/GlobalLogger.h"
#include "app/Logging/LoggerFactory.h"
#include "app/Logging/LogCategories.h"
#include "app/Services/Api/ApiHostService.h"
#include "app/Services/Preferences/DefaultSecretProtector.h"
#include "app/Services/Preferences/PreferencesPersistenceHelper.h"
#include "app/Services/Preferences/PreferencesSaver.h"
#include "app/Services/Routing/Router.h"
#include "app/Services/WeatherBackgroundService.h"
#include "app/Stores/DialogStore.h"
#include "app/Stores/PreferencesStore.h"
#include "app/ViewModels/AddLocationModalViewModel.h"
#include "app/ViewModels/DashboardViewModel.h"
#include "app/ViewModels/LocationsViewModel.h"
#include "app/ViewModels/ModalContentDialogViewModel.h"
#include "app/ViewModels/ModalDialogViewModel.h"
#include "app/ViewModels/PollenViewModel.h"
#include "app/ViewModels/PrecipitationViewModel.h"
#include "app/ViewModels/PreferencesViewModel.h"
#include "app/ViewModels/RootViewModel.h"
#include "app/ViewModels/TabViewModel.h"
#include "app/ViewModels/WhatsNewViewModel.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"

#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/NullLoggerFactory.h"
#include "platform/Endpoints/ServiceEndpoints.h"
#include "platform/Threading/WorkerPool.h"
#include "weather/Helpers/Services/AtmosporeHelper.h"
#include "weather/Helpers/Services/OpenMeteoHelper.h"
#include "weather/Helpers/Services/OpenStreetMapHelper.h"
#include "weather/Helpers/Services/ProviderEnvironment.h"
#include "weather/Helpers/Services/SunriseSunsetHelper.h"
#include "platform/Time/IClock.h"

#include <QCoreApplication>
#include <QThread>

namespace Corvanel::Weather::Services {

using Hosting::ServiceCollection;
using Hosting::ServiceProvider;
using namespace Corvanel::Weather::Helpers::Services;

namespace {

// Fills the container with factories for the web clients, stores, hosted services and view models.
// Each factory asks the provider for what it needs, so objects come up in the order of their
// dependencies, not of their registration, and the factories must not form a cycle. The worker
// pool and the dispatcher are required but not registered here, so the caller has to add them; the
// clock is optional. Work that needs the UI thread takes it from the application object when a
// factory runs.
std::shared_ptr<Corvanel::Platform::ILogger> LoggerFor(ServiceProvider &provider, const QString &category)
{
    // The logger factory is resolved on each call, so the first service to ask for a logger also
    // settles which factory the whole run uses.
    return provider.GetRequiredService<Corvanel::Platform::ILoggerFactory>()->CreateLogger(category);
}

// The web services' clients: one transport and one set of endpoints for all of them. The
// optional settings/endpoints.json beside the preferences points them elsewhere (a local fake).
void RegisterProviders(ServiceCollection &services)
{
    // One environment serves all four clients below. Whichever client is resolved first builds it,
    // and so reads the endpoints; the others reuse it.
    services.AddSingleton<ProviderEnvironment>([](ServiceProvider &provider) {
        auto environment = std::make_shared<ProviderEnvironment>();
        // The path is joined from the root, a slash and the settings folder's name, so a root of
        // /data and a folder named settings give /data/settings/endpoints.json.
        const QString settings = Helpers::ApplicationHelper::AppDataRoot() + QLatin1Char('/')
            + Helpers::ApplicationHelper::SettingsFolderName;
        environment->Endpoints = Corvanel::Platform::ServiceEndpoints::Load(
            settings + QStringLiteral("/endpoints.json"),
            LoggerFor(provider, QStringLiteral("Corvanel.Weather.Services.ServiceEndpoints")));
        // GetService rather than GetRequiredService: a container without a clock can still build
        // the environment, and the same holds for the other places here that take the clock.
        environment->Clock = provider.GetService<Corvanel::Platform::IClock>();
        return environment;
    });
    // The environment is dereferenced at once, so it must exist, hence GetRequiredService. The
    // three registrations after this one follow the same pattern.
    services.AddSingleton<OpenMeteoHelper>(
        [](ServiceProvider &provider) { return std::make_shared<OpenMeteoHelper>(*provider.GetRequiredService<ProviderEnvironment>()); });
    services.AddSingleton<SunriseSunsetHelper>(
        [](ServiceProvider &provider) { return std::make_shared<SunriseSunsetHelper>(*provider.GetRequiredService<ProviderEnvironment>()); });
    services.AddSingleton<OpenStreetMapHelper>(
        [](ServiceProvider &provider) { return std::make_shared<OpenStreetMapHelper>(*provider.GetRequiredService<ProviderEnvironment>()); });
    services.AddSingleton<AtmosporeHelper>(
        [](ServiceProvider &provider) { return std::make_shared<AtmosporeHelper>(*provider.GetRequiredService<ProviderEnvironment>()); });
}

} // namespace

// Adds the web clients, logging, stores, router and the two hosted services. It is not enough by
// itself: DialogStore takes its two dialogs from RegisterViewModels, so both methods must have run
// before that store is resolved.
ServiceCollection &ServiceExtensions::RegisterCoreServices(ServiceCollection &services)
{
    RegisterProviders(services);

    // 1. The logging abstraction: every category writes into the global logger's pipeline. The
    //    factory does not own that pipeline: disposing the container leaves the log open.
    services.AddSingleton<Corvanel::Platform::ILoggerFactory>([](ServiceProvider &) -> std::shared_ptr<Corvanel::Platform::ILoggerFactory> {
        // The global pipeline is looked up when the factory is first resolved, not at
        // registration. The global logger therefore has to be set up before anything asks for a
        // logger.
        if (auto core = Logging::GlobalLogger::Core())
            return std::make_shared<Logging::LoggerFactory>(std::move(core));
        // Without a pipeline the null factory is used, and as a single instance it stays for the
        // whole run, even if a global logger is set up later.
        return std::make_shared<Corvanel::Platform::NullLoggerFactory>();
    });

    // 2. PreferencesStore, made on the worker pool while the resolving thread waits (the file is
    //    read and the stored pollen key tested before any view exists), with its file and the
    //    saver that the exit and clean-up sequences use.
    services.AddSingleton<PreferencesPersistenceHelper>([](ServiceProvider &provider) {
        // PreferencesStore and PreferencesSaver both resolve this one instance, so they work on
        // the same file with the same secret protector.
        return std::make_shared<PreferencesPersistenceHelper>(
            Helpers::ApplicationHelper::PreferencesFile(), CreateDefaultSecretProtector(),
            LoggerFor(provider, QStringLiteral("Corvanel.Weather.Services.PreferencesPersistenceHelper")));
    });
    services.AddSingleton<Stores::PreferencesStore>([](ServiceProvider &provider) {
        // All dependencies are resolved here, on the resolving thread, before the job starts, so
        // the job itself never has to call into the container.
        Stores::PreferencesStore::Dependencies dependencies;
        dependencies.Persistence = provider.GetRequiredService<PreferencesPersistenceHelper>();
        dependencies.Workers = provider.GetRequiredService<Corvanel::Platform::WorkerPool>();
        dependencies.Dispatcher = provider.GetRequiredService<Corvanel::Extensions::MVVM::V2::IDispatcher>();
        // The closure holds its own reference to the pollen client, so the key test can run as
        // long as the store keeps this function.
        dependencies.KeyTester = [atmospore = provider.GetRequiredService<AtmosporeHelper>()](
                                     const QString &key, const Corvanel::Platform::CancellationToken &token) {
            return atmospore->TestApiKeyAsync(key, {}, token);
        };
        // The application object's thread is asked for instead of the current one, so the result
        // is right even when the store is first resolved elsewhere. It is null when there is no
        // application object.
        QThread *uiThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
        // The outer job only starts the creation, so the wait never holds a pool thread.
        auto creation = dependencies.Workers->Run([dependencies, uiThread] {
            return Stores::PreferencesStore::CreateAsync(dependencies, uiThread);
        });
        // The job returns a task of its own, so there are two waits: the first Get yields the
        // creation task, the second yields the store. The resolving thread is blocked meanwhile.
        // If that is the UI thread, nothing in the creation may wait for its event loop, or
        // neither side would go on.
        return creation.Get().Get();
    });
    services.AddSingleton<Hosting::IPreferencesSaver>([](ServiceProvider &provider) -> std::shared_ptr<Hosting::IPreferencesSaver> {
        // The saver gets the very store the pages change, so what it saves is their current state
        // and not a second copy read from the file.
        return std::make_shared<PreferencesSaver>(provider.GetRequiredService<Stores::PreferencesStore>(),
                                                  provider.GetRequiredService<PreferencesPersistenceHelper>());
    });

    // 3. StatusStore.
    services.AddSingleton<Stores::StatusStore>([](ServiceProvider &provider) {
        return std::make_shared<Stores::StatusStore>(provider.GetRequiredService<Corvanel::Extensions::MVVM::V2::IDispatcher>(),
                                                     provider.GetService<Corvanel::Platform::IClock>());
    });

    // 4. DialogStore over the container's two modal dialog view models, so every holder drives
    //    the same two dialogs.
    services.AddSingleton<Stores::DialogStore>([](ServiceProvider &provider) {
        // Both dialogs come from registrations 12 and 13 in RegisterViewModels, which works
        // because they are looked up only when the store is made.
        return std::make_shared<Stores::DialogStore>(provider.GetRequiredService<ViewModels::ModalDialogViewModel>(),
                                                     provider.GetRequiredService<ViewModels::ModalContentDialogViewModel>());
    });

    // 5. WeatherDataStore.
    services.AddSingleton<Stores::WeatherDataStore>([](ServiceProvider &) { return std::make_shared<Stores::WeatherDataStore>(); });

    // 6. The router, resolving view models from this container.
    services.AddSingleton<Routing::IRouter, Routing::Router>(
        [](ServiceProvider &provider) { return std::make_shared<Routing::Router>(provider.shared_from_this()); });

    // 7. WeatherBackgroundService; creating it creates the three stores it writes.
    services.AddSingleton<WeatherBackgroundService>(
        [](ServiceProvider &provider) {
            // Collected in a struct and moved into the service at the end, so this factory keeps
            // no references of its own.
            WeatherBackgroundService::Dependencies dependencies;
            // The provider bundle is made here and not registered, so it belongs to this service,
            // while the two clients inside it are the container's shared ones.
            dependencies.Providers = std::make_shared<OpenMeteoWeatherProviders>(provider.GetRequiredService<OpenMeteoHelper>(),
                                                                                 provider.GetRequiredService<SunriseSunsetHelper>());
            dependencies.Dispatcher = provider.GetRequiredService<Corvanel::Extensions::MVVM::V2::IDispatcher>();
            dependencies.CacheDirectory = Helpers::ApplicationHelper::CacheDirectory();
            dependencies.Clock = provider.GetService<Corvanel::Platform::IClock>();
            // Null when there is no application object, as for PreferencesStore above.
            dependencies.UiThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
            dependencies.Workers = provider.GetRequiredService<Corvanel::Platform::WorkerPool>();
            // C++ leaves the order in which these arguments are evaluated open, so the three
            // stores may be created in any order and none of them may count on another being there
            // first. The second function given to this registration is the clean-up, which calls
            // Dispose on the service.
            return std::make_shared<WeatherBackgroundService>(
                provider.GetRequiredService<Stores::PreferencesStore>(), provider.GetRequiredService<Stores::StatusStore>(),
                provider.GetRequiredService<Stores::WeatherDataStore>(),
                LoggerFor(provider, QStringLiteral("Corvanel.Weather.Services.WeatherBackgroundService")), std::move(dependencies));
        },
        [](WeatherBackgroundService &service) { service.Dispose(); });
    // 8. The same instance as the first hosted service.
    services.AddHostedService<WeatherBackgroundService>();
    // 9. The REST API host, the second hosted service.
    services.AddHostedService<Api::ApiHostService>([](ServiceProvider &provider) {
        // Local options for the host; the server gets a logger under its own category, the web
        // server's name with .Server added, apart from the host's logger.
        Api::ApiHostOptions options;
        options.Clock = provider.GetService<Corvanel::Platform::IClock>();
        options.ServerLogger = LoggerFor(provider, Logging::LogCategories::WebServer + QStringLiteral(".Server"));
        // The host works from the same PreferencesStore as the pages. Its address search takes
        // neither a pool nor a home thread, unlike the one given to the dialogs.
        return std::make_shared<Api::ApiHostService>(
            LoggerFor(provider, QString::fromLatin1(Api::ApiHostService::LoggerCategory)),
            Api::ApiPreferences::FromStore(provider.GetRequiredService<Stores::PreferencesStore>()),
            provider.GetRequiredService<Corvanel::Extensions::MVVM::V2::IDispatcher>(),
            ServiceAdapters::AddressSearchOnCallingThread(provider.GetRequiredService<OpenStreetMapHelper>()),
            std::move(options));
    });
    return services;
}

// Adds a factory for each view model. The pages share the stores registered by
// RegisterCoreServices, and reach the refresh, the address search and the pollen request through
// functions from ServiceAdapters.
ServiceCollection &ServiceExtensions::RegisterViewModels(ServiceCollection &services)
{
    using namespace Corvanel::Weather::ViewModels;
    using Corvanel::Extensions::MVVM::V2::IDispatcher;
    using Corvanel::Platform::WorkerPool;
    // A function and not a stored pointer, so the thread is looked up when a view model is made
    // and the application object may be created after registration. Without one it gives null, and
    // AddressSearchOf then skips moving the places.
    const auto uiThread = [] { return QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr; };

    // 10. The root view model; creating it navigates the router to the tab menu.
    services.AddSingleton<RootViewModel>([](ServiceProvider &provider) {
        // This may be the first request for PreferencesStore, in which case the resolving thread
        // waits here until the file is read and the stored key tested.
        return std::make_shared<RootViewModel>(provider.GetRequiredService<Routing::IRouter>(),
                                               provider.GetRequiredService<Stores::PreferencesStore>(),
                                               provider.GetRequiredService<Stores::StatusStore>(),
                                               provider.GetRequiredService<Stores::DialogStore>());
    });
    // 11. The tab menu; its tabs take their page view models from this container by class name.
    services.AddSingleton<TabViewModel>([](ServiceProvider &provider) {
        // shared_from_this needs the provider to be owned by a shared_ptr and throws otherwise;
        // the router's factory has the same need.
        return std::make_shared<TabViewModel>(provider.shared_from_this(), provider.GetRequiredService<Stores::StatusStore>(),
                                              provider.GetRequiredService<Stores::PreferencesStore>());
    });
    // 12, 13. The two in-window dialogs.
    services.AddSingleton<ModalDialogViewModel>(
        [](ServiceProvider &provider) { return std::make_shared<ModalDialogViewModel>(provider.GetRequiredService<IDispatcher>()); });
    services.AddSingleton<ModalContentDialogViewModel>([](ServiceProvider &) { return std::make_shared<ModalContentDialogViewModel>(); });
    // 14. The add-location dialog.
    services.AddSingleton<AddLocationModalViewModel>([uiThread](ServiceProvider &provider) {
        // This search function is separate from the one LocationsViewModel gets, but both run on
        // the same client and the same shared pool.
        return std::make_shared<AddLocationModalViewModel>(
            provider.GetRequiredService<Stores::PreferencesStore>(),
            Services::ServiceAdapters::AddressSearchOf(provider.GetRequiredService<OpenStreetMapHelper>(),
                                                 provider.GetRequiredService<WorkerPool>(), uiThread()),
            provider.GetRequiredService<IDispatcher>(),
            LoggerFor(provider, QStringLiteral("Corvanel.Weather.ViewModels.AddLocationModalViewModel")));
    });
    // 15. The dashboard, which installs the status bar's refresh command.
    services.AddSingleton<DashboardViewModel>([](ServiceProvider &provider) {
        // Resolving the dashboard also creates WeatherBackgroundService. The refresh function
        // keeps only a weak reference, so it is the container's single instance that keeps the
        // service alive for later refreshes.
        return std::make_shared<DashboardViewModel>(
            provider.GetRequiredService<Stores::StatusStore>(), provider.GetRequiredService<Stores::PreferencesStore>(),
            provider.GetRequiredService<Stores::WeatherDataStore>(),
            Services::ServiceAdapters::RefreshFetchOf(provider.GetRequiredService<WeatherBackgroundService>()),
            LoggerFor(provider, QStringLiteral("Corvanel.Weather.ViewModels.DashboardViewModel")),
            provider.GetRequiredService<IDispatcher>());
    });
    // 16. The pollen page. Its loop holds one thread of its own pool for the whole run; its requests
    // go to the shared pool, so an extra update never waits for a thread the loop or itself holds.
    services.AddSingleton<PollenViewModel>([](ServiceProvider &provider) {
        PollenViewModel::Dependencies dependencies;
        // Two threads, because the loop takes one for good: 2 - 1 leaves one for the page's other
        // work. With a single thread, any further job on this pool would wait until the loop
        // ended.
        dependencies.Workers = std::make_shared<WorkerPool>(2);
        // This is the container's shared pool, not the private one above. Passing the private pool
        // would let requests compete with the jobs that wait for them.
        dependencies.Fetch = Services::ServiceAdapters::PollenFetchOf(provider.GetRequiredService<AtmosporeHelper>(),
                                                                provider.GetRequiredService<WorkerPool>());
        dependencies.Dispatcher = provider.GetRequiredService<IDispatcher>();
        dependencies.CacheDirectory = Helpers::ApplicationHelper::CacheDirectory();
        dependencies.Clock = provider.GetService<Corvanel::Platform::IClock>();
        return std::make_shared<PollenViewModel>(provider.GetRequiredService<Stores::PreferencesStore>(),
                                                 LoggerFor(provider, QStringLiteral("Corvanel.Weather.ViewModels.PollenViewModel")),
                                                 std::move(dependencies));
    });
    // 17. The precipitation page.
    services.AddSingleton<PrecipitationViewModel>([](ServiceProvider &provider) {
        // The refresh goes to the same service instance as the dashboard's, so a refresh from
        // either page fills the one WeatherDataStore that both are given.
        return std::make_shared<PrecipitationViewModel>(
            provider.GetRequiredService<Stores::StatusStore>(), provider.GetRequiredService<Stores::PreferencesStore>(),
            provider.GetRequiredService<Stores::WeatherDataStore>(),
            Services::ServiceAdapters::RefreshFetchOf(provider.GetRequiredService<WeatherBackgroundService>()),
            LoggerFor(provider, QStringLiteral("Corvanel.Weather.ViewModels.PrecipitationViewModel")),
            provider.GetService<Corvanel::Platform::IClock>(),
            provider.GetRequiredService<Corvanel::Extensions::MVVM::V2::IDispatcher>());
    });
    // 18. The preferences page.
    services.AddSingleton<PreferencesViewModel>([](ServiceProvider &provider) {
        return std::make_shared<PreferencesViewModel>(provider.GetRequiredService<Stores::PreferencesStore>());
    });
    // 19. The locations page.
    services.AddSingleton<LocationsViewModel>([uiThread](ServiceProvider &provider) {
        // Takes the logger factory besides its own logger, so it can also make loggers under other
        // categories.
        return std::make_shared<LocationsViewModel>(
            provider.GetRequiredService<Stores::PreferencesStore>(), provider.GetRequiredService<Stores::DialogStore>(),
            LoggerFor(provider, QStringLiteral("Corvanel.Weather.ViewModels.LocationsViewModel")),
            provider.GetRequiredService<Corvanel::Platform::ILoggerFactory>(),
            Services::ServiceAdapters::AddressSearchOf(provider.GetRequiredService<OpenStreetMapHelper>(),
                                                 provider.GetRequiredService<WorkerPool>(), uiThread()),
            provider.GetRequiredService<IDispatcher>());
    });
    // 20. The what's-new page.
    services.AddSingleton<WhatsNewViewModel>([](ServiceProvider &) { return std::make_shared<WhatsNewViewModel>(); });
    return services;
}

} // namespace Corvanel::Weather::Services
