// SPDX-License-Identifier: MIT
#include "app/Hosting/AppLifecycle.h"

#include "app/Hosting/CrashFile.h"
#include "app/Hosting/ServiceProvider.h"

#include "platform/Logging/LogException.h"
#include "platform/Logging/NullLogger.h"

#include <stdexcept>

namespace Corvanel::Weather {

using Corvanel::Platform::LogException;
using Corvanel::Platform::LogLevel;

namespace {

// Whether the thrown object is an exception at all (anything else has no text to show).
bool IsException(const std::exception_ptr &exception)
{
    // std::rethrow_exception needs a non-null pointer, so null is answered before it.
    if (!exception)
        return false;
    try {
        // An exception_ptr does not tell its type; throwing it again and seeing which handler
        // catches it does. A thrown int, for example, ends in the catch-all and gives false.
        std::rethrow_exception(exception);
    } catch (const std::exception &) {
        return true;
    } catch (...) {
        return false;
    }
}

// Null and thrown objects that are not std::exception give an empty text, so the crash file then
// holds just its heading.
QString FullText(const std::exception_ptr &exception)
{
    return IsException(exception) ? LogException::From(exception).ToString() : QString();
}

} // namespace

// The first-instance flag is read from _lock, as the parameter has already been moved from; this
// relies on _lock being declared before _isFirstInstance. Having no lock counts as being the first
// instance. The flag is not recomputed when ReleaseMutex later empties _lock.
AppLifecycle::AppLifecycle(Dependencies dependencies, std::shared_ptr<Hosting::ServiceHost> host,
                           std::unique_ptr<ISingleInstanceLock> lock)
    : _dependencies(std::move(dependencies))
    , _host(std::move(host))
    , _lock(std::move(lock))
    , _isFirstInstance(!_lock || _lock->IsFirstInstance())
{
}

// The copy keeps the host alive for the caller after the mutex is released; the mutex does not
// cover what the caller then does with it.
std::shared_ptr<Hosting::ServiceHost> AppLifecycle::Host() const
{
    std::lock_guard lock(_mutex);
    return _host;
}

// Fetched anew for each use, because the global logger can change during the run. The callers use
// the result without a null check, so one must come back even when no logger function was given.
std::shared_ptr<Corvanel::Platform::ILogger> AppLifecycle::Logger() const
{
    auto logger = _dependencies.Logger ? _dependencies.Logger() : nullptr;
    return Corvanel::Platform::NullLogger::OrNull(std::move(logger));
}

// A second instance only logs here: the preferences and the lock belong to the first. The host is
// still running afterwards; StopHost is a separate, later step.
void AppLifecycle::OnApplicationExit()
{
    Logger()->LogInformation("Application exiting normally");
    if (!_isFirstInstance)
        return;
    // Saved while the lock is still held, so an instance that takes the lock next does not start
    // during this write.
    SavePreferences(TakePreferences());
    ReleaseMutex();
}

void AppLifecycle::StopHost()
{
    auto host = Host();
    try {
        // Thrown into the handler below, so a missing host is logged like any other failed stop
        // and the caller's next steps still run.
        if (!host)
            throw std::logic_error("There is no host to stop.");
        host->Stop(_dependencies.HostStopLimit);
        host->Dispose();
        Logger()->LogInformation("Host stopped successfully");
    } catch (const std::exception &error) {
        Logger()->LogError(LogException::From(error), "Failed to stop host");
    }
}

// Already on the UI thread, so the save runs directly, where OnUnobservedTaskException has to post
// it.
void AppLifecycle::OnUIThreadException(std::exception_ptr exception)
{
    Logger()->LogError(LogException::From(exception), "UI thread unhandled exception");
    SavePreferences(TakePreferences());
}

// The store is looked up inside the posted work, not here, so both lookup and save run on the UI
// thread and see the host as it is by then. Without a post function the exception is only logged.
void AppLifecycle::OnUnobservedTaskException(std::exception_ptr exception)
{
    Logger()->LogCritical(LogException::From(exception), "Unobserved task exception");
    // The store is the UI thread's; its save runs there.
    if (_dependencies.PostToUiThread)
        _dependencies.PostToUiThread([this] { SavePreferences(TakePreferences()); });
}

void AppLifecycle::OnUnhandledException(std::exception_ptr exception, bool isTerminating)
{
    const auto logger = Logger();
    if (IsException(exception))
        logger->LogCritical(LogException::From(exception), "Unhandled exception - terminating: {IsTerminating}", isTerminating);
    else
        logger->LogCritical("Unhandled exception - terminating: {IsTerminating}", isTerminating);
    if (isTerminating)
        CleanupAndExit(exception, true);
}

void AppLifecycle::CleanupAndExit(std::exception_ptr exception, bool writeCrashFile)
{
    // The logger is closed last because every step before it logs. The handlers below write to the
    // console instead, as the log may be closed by then.
    try {
        Logger()->LogWarning("Performing emergency cleanup due to exception");
        // Taken before the host goes, as the container disposes the store with everything else.
        const auto preferences = TakePreferences();
        StopHost();
        SavePreferences(preferences);
        ReleaseMutex();
        if (writeCrashFile)
            WriteCrashFile(exception);
        if (_dependencies.CloseLogger)
            _dependencies.CloseLogger();
    } catch (const std::exception &error) {
        if (_dependencies.Console)
            _dependencies.Console(QStringLiteral("Cleanup failed: ") + LogException::From(error).ToString());
    } catch (...) {
        if (_dependencies.Console)
            _dependencies.Console(QStringLiteral("Cleanup failed: ") + LogException::From(std::current_exception()).ToString());
    }
}

// Gives null when the host is missing, disposed or fails the lookup; SavePreferences accepts that
// null and logs it. The shared pointer keeps the saver object itself alive while the host is being
// disposed.
std::shared_ptr<Hosting::IPreferencesSaver> AppLifecycle::TakePreferences() const
{
    auto host = Host();
    if (!host || host->IsDisposed())
        return nullptr;
    try {
        return host->Services().GetService<Hosting::IPreferencesSaver>();
    } catch (const std::exception &) {
        return nullptr; // disposed meanwhile: nothing to take
    }
}

// A store that returns false is logged without an exception, one that throws is logged with it. A
// null saver is turned into a throw to take the second path.
void AppLifecycle::SavePreferences(const std::shared_ptr<Hosting::IPreferencesSaver> &saver)
{
    try {
        if (!saver)
            throw std::runtime_error("There is no preferences store to save.");
        if (saver->SavePreferences())
            Logger()->LogInformation("Preferences saved");
        else
            Logger()->LogError("Failed to save preferences");
    } catch (const std::exception &error) {
        Logger()->LogError(LogException::From(error), "Failed to save preferences");
    }
}

void AppLifecycle::ReleaseMutex()
{
    // Declared outside the block so that the lock is released and destroyed after the mutex is
    // free.
    std::unique_ptr<ISingleInstanceLock> lock;
    bool released = false;
    {
        std::lock_guard guard(_mutex);
        if (!_isFirstInstance)
            return;
        released = _lockReleased;
        lock = std::move(_lock);
        // The first call moves the lock out and sets the flag; a second finds the flag set and
        // logs an error. If no lock was ever given, the flag stays false and each call returns
        // quietly.
        _lockReleased = released || lock != nullptr;
    }
    try {
        // A later exit or clean-up finds the lock already given up, and says so.
        if (released)
            throw Hosting::ObjectDisposedError("Cannot access a disposed object: the single-instance lock has been released.");
        if (!lock)
            return; // the platform gave no lock
        lock->Release();
    } catch (const std::exception &error) {
        Logger()->LogError(LogException::From(error), "Failed to release mutex");
    }
}

// A std::exception raised here ends at the console, so CleanupAndExit still goes on to close the
// logger.
void AppLifecycle::WriteCrashFile(std::exception_ptr exception)
{
    try {
        const QDateTime now = _dependencies.Clock ? _dependencies.Clock->LocalNow() : QDateTime::currentDateTime();
        const QString path = Hosting::CrashFile::Write(_dependencies.LogDirectory, now, FullText(exception));
        Logger()->LogInformation("Crash file written to {CrashFile}", path);
    } catch (const std::exception &error) {
        if (_dependencies.Console)
            _dependencies.Console(QStringLiteral("Failed to write crash file: ") + LogException::From(error).ToString());
    }
}

} // namespace Corvanel::Weather
