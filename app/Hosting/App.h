// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/GuardedApplication.h"
#include "app/Hosting/ISingleInstanceLock.h"
#include "app/Hosting/ServiceCollection.h"
#include "app/Hosting/ServiceHost.h"

#include <QString>

#include <functional>
#include <memory>

namespace Corvanel::Weather {

class AppLifecycle;

// The application: the single-instance lock, the service host, the global exception handlers,
// the first view and the ends of the run.
class App
{
public:
    static inline const QString MutexName = QStringLiteral("{32c9406d-720d-4d33-95cc-3568b6fead34}");

    using ConfigureServices = std::function<void(Hosting::ServiceCollection &)>;
    enum class Lifetime { Desktop, LinuxFramebuffer };
    // Shows the lifetime's first view once the host runs; what it returns holds the views and
    // is released after the event loop, before the host stops. None shows nothing.
    using FirstView = std::function<std::shared_ptr<void>(Lifetime, Hosting::ServiceProvider &)>;

    // The started host; none before the start and in a second instance.
    static std::shared_ptr<Hosting::ServiceHost> Host();
    static bool IsFirstInstance();

    // Takes the system-wide lock named MutexName.
    static std::unique_ptr<ISingleInstanceLock> TryCreateSingleInstanceMutex();

    // Builds the host with the platform's services and those of `configure`, starts it, installs
    // the exception handlers, runs the event loop and then the exit handling of both lifetimes:
    // log, preferences, lock, and at the end the host stopped under its time limit. Returns the
    // loop's exit code. A failing build or start of the host, or a first view that cannot be
    // built (the host is stopped first), is thrown to the caller.
    static int Run(Hosting::GuardedApplication &application, Lifetime lifetime, std::unique_ptr<ISingleInstanceLock> lock,
                   const ConfigureServices &configure, const FirstView &firstView = {});

private:
    static std::shared_ptr<void> OnFrameworkInitializationCompleted(Lifetime lifetime, const FirstView &firstView);
};

} // namespace Corvanel::Weather
