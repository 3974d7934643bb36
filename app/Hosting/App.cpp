// SPDX-License-Identifier: MIT
#include "app/Hosting/App.h"

#include "app/Hosting/AppLifecycle.h"
#include "app/Hosting/ApplicationHelper.h"
#include "app/Hosting/ExceptionHandlers.h"
#include "app/Hosting/QtDispatcher.h"
#include "app/Hosting/TerminationSignals.h"
#include "app/Logging/GlobalLogger.h"
#include "app/Logging/LogCategories.h"
#include "app/Logging/LoggerFactory.h"

#include "platform/Logging/NullLogger.h"
#include "platform/Threading/WorkerPool.h"
#include "platform/Time/SystemClock.h"

#include <QGuiApplication>

#include <atomic>
#include <cstdio>

namespace Corvanel::Weather {

using Hosting::ServiceCollection;
using Hosting::ServiceHost;

namespace {

// Lives until the process ends: the process-wide handler may still reach it late.
std::unique_ptr<AppLifecycle> g_lifecycle;
std::atomic<bool> g_isFirstInstance = true;

// The one pool for blocking work that waits for nothing (every web request, file reads): the seven
// requests of a refresh cycle at once, and one for a page's own request (pollen forecast, address
// search, key test) beside them. Work that waits for such jobs (a refresh cycle, the pollen loop)
// runs elsewhere, so the pool never waits for itself.
constexpr int WorkerThreads = 8;
constexpr auto WorkerShutdownLimit = std::chrono::seconds(2);

// The host's own start and stop lines, under the category the log keeps at Information.
std::shared_ptr<Corvanel::Platform::ILogger> LifetimeLogger()
{
    if (auto core = Logging::GlobalLogger::Core())
        return Logging::LoggerFactory(std::move(core)).CreateLogger(Logging::LogCategories::HostingLifetime);
    return Corvanel::Platform::NullLogger::Instance();
}

void WriteToConsole(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

std::shared_ptr<ServiceHost> App::Host()
{
    return g_lifecycle ? g_lifecycle->Host() : nullptr;
}

bool App::IsFirstInstance()
{
    return g_isFirstInstance.load();
}

std::unique_ptr<ISingleInstanceLock> App::TryCreateSingleInstanceMutex()
{
    auto lock = CreateSingleInstanceLock(MutexName);
    g_isFirstInstance.store(lock->IsFirstInstance());
    return lock;
}

int App::Run(Hosting::GuardedApplication &application, Lifetime lifetime, std::unique_ptr<ISingleInstanceLock> lock,
             const ConfigureServices &configure, const FirstView &firstView)
{
    // From here on a termination signal also quits the running loop; one that came earlier, or
    // comes while the start still runs, makes the start skip what is left of it.
    const Hosting::TerminationSignals terminationSignals;
    if (Hosting::TerminationSignals::Requested())
        return 0; // nothing exists yet that the exit path would save or stop

    auto dispatcher = std::make_shared<Hosting::QtDispatcher>();

    // What the platform gives every service; the program's own registrations follow.
    ServiceCollection services;
    services.AddSingletonInstance<Corvanel::Extensions::MVVM::V2::IDispatcher>(dispatcher);
    services.AddSingletonInstance<Corvanel::Platform::IClock>(Corvanel::Platform::SystemClock::Instance());
    services.AddSingleton<Corvanel::Platform::WorkerPool>(
        [](Hosting::ServiceProvider &) { return std::make_shared<Corvanel::Platform::WorkerPool>(WorkerThreads); },
        [](Corvanel::Platform::WorkerPool &pool) { pool.Shutdown(WorkerShutdownLimit); });
    if (configure)
        configure(services);

    auto host = std::make_shared<ServiceHost>(services);
    host->Start();

    AppLifecycle::Dependencies dependencies;
    dependencies.Logger = [] { return Logging::GlobalLogger::Logger(); };
    dependencies.CloseLogger = [] { Logging::GlobalLogger::CloseAndFlush(); };
    dependencies.Clock = Corvanel::Platform::SystemClock::Instance();
    dependencies.LogDirectory = Helpers::ApplicationHelper::LogDirectory();
    dependencies.PostToUiThread = [weak = std::weak_ptr(dispatcher)](std::function<void()> work) {
        if (auto current = weak.lock())
            current->Post(std::move(work));
    };
    dependencies.Console = &WriteToConsole;
    g_lifecycle = std::make_unique<AppLifecycle>(std::move(dependencies), host, std::move(lock));

    ExceptionHandlers::Install(*g_lifecycle, *dispatcher);
    application.SetExceptionHandler([lifecycle = g_lifecycle.get()](std::exception_ptr exception) {
        lifecycle->OnUIThreadException(exception);
    });
    std::shared_ptr<void> views;
    try {
        if (!Hosting::TerminationSignals::Requested())
            views = OnFrameworkInitializationCompleted(lifetime, firstView);
    } catch (...) {
        g_lifecycle->StopHost();
        application.SetExceptionHandler({});
        ExceptionHandlers::Uninstall(dispatcher.get());
        throw;
    }

    int exitCode = 0;
    const auto lifetimeLogger = LifetimeLogger();
    // Checked last just before the loop: a signal after this point is read by the loop itself.
    if (!Hosting::TerminationSignals::Requested()) {
        lifetimeLogger->LogInformation("Application started. Press Ctrl+C to shut down.");
        exitCode = application.exec();
    }
    lifetimeLogger->LogInformation("Application is shutting down...");

    // Both lifetimes end here, also after SIGTERM, SIGINT or SIGHUP, and after one during the
    // start.
    g_lifecycle->OnApplicationExit();
    // The views let go of the view models before the container disposes of them.
    views.reset();
    g_lifecycle->StopHost();
    application.SetExceptionHandler({});
    ExceptionHandlers::Uninstall(dispatcher.get());
    return exitCode;
}

std::shared_ptr<void> App::OnFrameworkInitializationCompleted(Lifetime lifetime, const FirstView &firstView)
{
    const auto host = Host();
    if (!firstView || !host)
        return nullptr;
    return firstView(lifetime, host->Services());
}

} // namespace Corvanel::Weather
