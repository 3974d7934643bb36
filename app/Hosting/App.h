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

// The application: the single-instance lock, the service host, the global exception handlers
// and the ends of the run. The first view comes with the views; until then the program runs
// its host and event loop without a window.
class App
{
public:
    static inline const QString MutexName = QStringLiteral("{32c9406d-720d-4d33-95cc-3568b6fead34}");

    using ConfigureServices = std::function<void(Hosting::ServiceCollection &)>;
    enum class Lifetime { Desktop, LinuxFramebuffer };

    // The started host; none before the start and in a second instance.
    static std::shared_ptr<Hosting::ServiceHost> Host();
    static bool IsFirstInstance();

    // Takes the system-wide lock named MutexName.
    static std::unique_ptr<ISingleInstanceLock> TryCreateSingleInstanceMutex();

    // Builds the host with the platform's services and those of `configure`, starts it, installs
    // the exception handlers, runs the event loop and then the exit handling of both lifetimes:
    // log, preferences, lock, and at the end the host stopped under its time limit. Returns the
    // loop's exit code. A failing build or start of the host is thrown to the caller.
    static int Run(Hosting::GuardedApplication &application, Lifetime lifetime, std::unique_ptr<ISingleInstanceLock> lock,
                   const ConfigureServices &configure);

private:
    static void OnFrameworkInitializationCompleted(Lifetime lifetime);
};

} // namespace Corvanel::Weather
