// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/ISingleInstanceLock.h"
#include "app/Hosting/IPreferencesSaver.h"
#include "app/Hosting/ServiceHost.h"

#include "platform/Logging/ILogger.h"
#include "platform/Time/IClock.h"

#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace Corvanel::Weather {

// The ends of a run: the normal exit, the handling of exceptions that nothing caught, and the
// emergency clean-up with its crash file. Exceptions on the UI thread and in background tasks
// leave the program running with its host, lock and log; only a terminating exception takes
// the full clean-up.
class AppLifecycle final
{
public:
    struct Dependencies {
        // The global logger as it is now (it discards everything once closed).
        std::function<std::shared_ptr<Corvanel::Platform::ILogger>()> Logger;
        std::function<void()> CloseLogger;
        std::shared_ptr<const Corvanel::Platform::IClock> Clock;
        QString LogDirectory;
        // Runs work on the UI thread (the preferences store lives there).
        std::function<void(std::function<void()>)> PostToUiThread;
        // Where failures go once the log may be closed.
        std::function<void(const QString &)> Console;
        std::chrono::milliseconds HostStopLimit = std::chrono::seconds(5);
    };

    AppLifecycle(Dependencies dependencies, std::shared_ptr<Hosting::ServiceHost> host,
                 std::unique_ptr<ISingleInstanceLock> lock);

    // The exit of either lifetime: log, save the preferences, release the lock.
    void OnApplicationExit();
    // The end of the run: the host stopped (its threads joined) under the time limit, then disposed.
    void StopHost();

    // An exception that escaped a call of the UI thread's dispatcher; runs on the UI thread.
    void OnUIThreadException(std::exception_ptr exception);
    // A failed task nobody observed; runs on the thread that released the task.
    void OnUnobservedTaskException(std::exception_ptr exception);
    // An exception nothing caught. When the process is terminating: the emergency clean-up with
    // a crash file.
    void OnUnhandledException(std::exception_ptr exception, bool isTerminating);

    // The emergency clean-up: host stopped and disposed, preferences saved, lock released, crash
    // file when asked, log closed. It never ends the process itself.
    void CleanupAndExit(std::exception_ptr exception, bool writeCrashFile);

    std::shared_ptr<Hosting::ServiceHost> Host() const;
    bool IsFirstInstance() const { return _isFirstInstance; }

private:
    std::shared_ptr<Corvanel::Platform::ILogger> Logger() const;
    std::shared_ptr<Hosting::IPreferencesSaver> TakePreferences() const;
    void SavePreferences(const std::shared_ptr<Hosting::IPreferencesSaver> &saver);
    void ReleaseMutex();
    void WriteCrashFile(std::exception_ptr exception);

    Dependencies _dependencies;
    mutable std::mutex _mutex;
    std::shared_ptr<Hosting::ServiceHost> _host;
    std::unique_ptr<ISingleInstanceLock> _lock;
    bool _lockReleased = false;
    bool _isFirstInstance;
};

} // namespace Corvanel::Weather
