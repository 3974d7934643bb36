// SPDX-License-Identifier: MIT
#include "app/Hosting/AppLifecycle.h"
#include "app/Hosting/CrashFile.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Time/FakeClock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <stdexcept>

using namespace Corvanel::Weather;
using namespace Corvanel::Weather::Hosting;
using Corvanel::Platform::CapturingLogger;
using Corvanel::Platform::FakeClock;
using Corvanel::Platform::LogLevel;

namespace {

// Puts AppLifecycle through a normal exit, survivable and terminating exceptions, repeated
// clean-ups and failing steps, and checks the outcome by the log lines in order, the counters in
// the fakes and the crash file on disk. SetUp starts a host over the saver and the service, then
// Make builds the lifecycle round that host and a lock. The fixture keeps shared ownership of the
// saver and the service, so their counters can still be read after the host is disposed. The
// _logClosed flag links both sides: the lifecycle sets it through CloseLogger, and a test clears
// it to capture more lines.
struct FakeSaver : IPreferencesSaver {
    bool SavePreferences() override
    {
        // Counted before the outcome is decided, so a save that throws or returns false still
        // shows as an attempt.
        ++Saves;
        if (Failure)
            throw std::runtime_error(Failure);
        return Result;
    }
    int Saves = 0;
    bool Result = true;
    const char *Failure = nullptr;
};

// The lifecycle takes sole ownership of its lock, so releases are counted through a reference to
// an int of the fixture, which must outlive the lock.
struct FakeLock : ISingleInstanceLock {
    explicit FakeLock(int &releases, bool first = true, bool failing = false)
        : Releases(releases)
        , First(first)
        , Failing(failing)
    {
    }
    bool IsFirstInstance() const override { return First; }
    void Release() override
    {
        ++Releases;
        if (Failing)
            throw std::runtime_error("not the owner");
    }
    int &Releases;
    bool First;
    bool Failing;
};

// Both tasks come back already completed, so the host has nothing to wait for. Stops and disposals
// are counted apart because stopping the host is expected to do each once.
struct StopRecorder : IHostedService, IDisposable {
    Corvanel::Platform::Task<void> StartAsync(Corvanel::Platform::CancellationToken) override
    {
        return Corvanel::Platform::Task<void>::CompletedTask();
    }
    Corvanel::Platform::Task<void> StopAsync(Corvanel::Platform::CancellationToken) override
    {
        ++Stops;
        return Corvanel::Platform::Task<void>::CompletedTask();
    }
    void Dispose() override { ++Disposals; }
    int Stops = 0;
    int Disposals = 0;
};

// A run of the program over fakes: the log, the preferences, the lock, one hosted service,
// the UI thread's queue and a clock standing at 2024-03-05 14:07:09 local time.
class AppLifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_folder.isValid());
        ServiceCollection services;
        services.AddSingletonInstance<IPreferencesSaver>(_saver);
        // The factory hands out the fixture's own instance, so the counters a test reads belong to
        // the very service the host runs.
        services.AddHostedService<StopRecorder>([this](ServiceProvider &) { return _service; });
        _host = std::make_shared<ServiceHost>(services);
        _host->Start();
        Make(std::make_unique<FakeLock>(_releases));
    }

    void Make(std::unique_ptr<ISingleInstanceLock> lock)
    {
        AppLifecycle::Dependencies dependencies;
        // The logger is fetched through a function that gives null once the log is closed;
        // clearing the flag brings the same logger back with its records.
        dependencies.Logger = [this] { return _logClosed ? nullptr : _logger; };
        dependencies.CloseLogger = [this] { _logClosed = true; };
        dependencies.Clock = _clock;
        dependencies.LogDirectory = LogDirectory();
        // Work is only queued here and runs when a test calls RunPending, which lets the test look
        // at the state before and after.
        dependencies.PostToUiThread = [this](std::function<void()> work) { _ui.Post(std::move(work)); };
        dependencies.Console = [this](const QString &text) { _console.append(text); };
        _lifecycle = std::make_unique<AppLifecycle>(std::move(dependencies), _host, std::move(lock));
    }

    QString LogDirectory() const { return _folder.filePath(QStringLiteral("logs")); }

    QStringList Lines() const
    {
        QStringList lines;
        for (const auto &record : _logger->Records())
            lines.append(record.Message);
        return lines;
    }

    QTemporaryDir _folder;
    std::shared_ptr<CapturingLogger> _logger = std::make_shared<CapturingLogger>();
    bool _logClosed = false;
    // 13:07:09 UTC in a zone 3600 seconds ahead is 14:07:09 local time, hence 140709 in the crash
    // file names below; a name built from UTC would hold 130709.
    std::shared_ptr<FakeClock> _clock = std::make_shared<FakeClock>(
        QDateTime(QDate(2024, 3, 5), QTime(13, 7, 9), QTimeZone::utc()), QTimeZone(3600));
    Corvanel::Extensions::MVVM::V2::ManualDispatcher _ui;
    QStringList _console;
    std::shared_ptr<FakeSaver> _saver = std::make_shared<FakeSaver>();
    std::shared_ptr<StopRecorder> _service = std::make_shared<StopRecorder>();
    std::shared_ptr<ServiceHost> _host;
    // Declared before _lifecycle and so destroyed after it, because the lock inside the lifecycle
    // holds a reference to this counter.
    int _releases = 0;
    std::unique_ptr<AppLifecycle> _lifecycle;
};

std::exception_ptr Failure(const char *message)
{
    return std::make_exception_ptr(std::runtime_error(message));
}

} // namespace

TEST(CrashFile, NameAndTextFollowTheLocalTime)
{
    const QDateTime at(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(CrashFile::FileName(at), QStringLiteral("crash-20240305-140709.txt"));
    // The letter ä makes the encoding count: the content has to be UTF-8 bytes, where that letter
    // takes two.
    EXPECT_EQ(CrashFile::Content(at, QStringLiteral("std::runtime_error: bäm")),
              QStringLiteral("Fatal error at 2024-03-05 14:07:09\n\nstd::runtime_error: bäm").toUtf8());
}

TEST_F(AppLifecycleTest, NormalExitSavesAndReleasesButLeavesHostAndLog)
{
    _lifecycle->OnApplicationExit();

    EXPECT_EQ(Lines(), (QStringList{"Application exiting normally", "Preferences saved"}));
    EXPECT_EQ(_saver->Saves, 1);
    EXPECT_EQ(_releases, 1);
    EXPECT_EQ(_service->Stops, 0);
    EXPECT_FALSE(_logClosed);

    // Stopping the host is a separate call after the exit handler, which is why the service has 0
    // stops above and 1 below.
    _lifecycle->StopHost();
    EXPECT_EQ(Lines().last(), QStringLiteral("Host stopped successfully"));
    EXPECT_EQ(_service->Stops, 1);
    EXPECT_EQ(_service->Disposals, 1);
}

TEST_F(AppLifecycleTest, NonTerminatingExceptionsSaveThePreferencesAndKeepEverythingRunning)
{
    _lifecycle->OnUIThreadException(Failure("click went wrong"));
    _lifecycle->OnUnobservedTaskException(Failure("task went wrong"));
    // The UI thread failure has saved at once, while the save for the task failure still waits in
    // the queue; the count reaches 2 only after RunPending.
    EXPECT_EQ(_saver->Saves, 1) << "the background failure saves on the UI thread";
    _ui.RunPending();

    EXPECT_EQ(Lines(), (QStringList{"UI thread unhandled exception", "Preferences saved", "Unobserved task exception",
                                    "Preferences saved"}));
    const auto records = _logger->Records();
    EXPECT_EQ(records[0].Level, LogLevel::Error);
    EXPECT_EQ(records[2].Level, LogLevel::Critical);
    ASSERT_TRUE(records[2].Exception.has_value());
    EXPECT_EQ(records[2].Exception->Message, QStringLiteral("task went wrong"));
    EXPECT_EQ(_saver->Saves, 2);
    EXPECT_EQ(_releases, 0);
    EXPECT_EQ(_service->Stops, 0);
    EXPECT_FALSE(_host->IsDisposed());
    EXPECT_FALSE(_logClosed);
    EXPECT_FALSE(QDir(LogDirectory()).exists()) << "no crash file";
}

TEST_F(AppLifecycleTest, TerminatingExceptionRunsTheWholeCleanupWithCrashFile)
{
    _lifecycle->OnUnhandledException(Failure("out of range"), true);

    // The order is part of the check: the host stops before the save, and the crash file line can
    // be captured only because the log closes after it.
    EXPECT_EQ(Lines(), (QStringList{
                           "Unhandled exception - terminating: True",
                           "Performing emergency cleanup due to exception",
                           "Host stopped successfully",
                           "Preferences saved",
                           QStringLiteral("Crash file written to %1").arg(QDir(LogDirectory()).filePath("crash-20240305-140709.txt")),
                       }));
    EXPECT_EQ(_service->Stops, 1);
    EXPECT_TRUE(_host->IsDisposed());
    EXPECT_EQ(_saver->Saves, 1) << "the store taken before the host went is still saved";
    EXPECT_EQ(_releases, 1);
    EXPECT_TRUE(_logClosed);

    QFile crash(QDir(LogDirectory()).filePath(QStringLiteral("crash-20240305-140709.txt")));
    ASSERT_TRUE(crash.open(QIODevice::ReadOnly));
    EXPECT_EQ(crash.readAll(), QByteArray("Fatal error at 2024-03-05 14:07:09\n\nstd::runtime_error: out of range"));
    EXPECT_TRUE(_console.isEmpty());
}

TEST_F(AppLifecycleTest, ThrownObjectThatIsNoExceptionIsLoggedWithoutOneAndLeavesTheCrashTextEmpty)
{
    // An int is no std::exception and has no message, so the record carries no exception and the
    // crash file ends after its heading and the blank line.
    _lifecycle->OnUnhandledException(std::make_exception_ptr(42), true);

    const auto records = _logger->Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().Message, QStringLiteral("Unhandled exception - terminating: True"));
    EXPECT_FALSE(records.front().Exception.has_value());
    QFile crash(QDir(LogDirectory()).filePath(QStringLiteral("crash-20240305-140709.txt")));
    ASSERT_TRUE(crash.open(QIODevice::ReadOnly));
    EXPECT_EQ(crash.readAll(), QByteArray("Fatal error at 2024-03-05 14:07:09\n\n"));
}

TEST_F(AppLifecycleTest, SecondCleanupFindsHostAndStoreGoneAndGoesOn)
{
    _lifecycle->CleanupAndExit(Failure("first"), false);
    // The first clean-up closed the log. Unless it is reopened, the logger function returns null
    // and the lines of the second run are not captured.
    _logClosed = false;
    _logger->Clear();

    _lifecycle->CleanupAndExit(Failure("second"), false);
    EXPECT_EQ(Lines(), (QStringList{"Performing emergency cleanup due to exception", "Failed to stop host",
                                    "Failed to save preferences", "Failed to release mutex"}));
    // The second run logs a mutex failure, yet the count stays at 1, so that failure does not come
    // from another call to the fake's Release.
    EXPECT_EQ(_releases, 1) << "the lock was given up by the first clean-up";
    const auto errors = _logger->RecordsAt(LogLevel::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(errors.back().Exception.has_value());
    EXPECT_TRUE(_logClosed);

    _logClosed = false;
    _logger->Clear();
    _lifecycle->OnApplicationExit();
    EXPECT_EQ(Lines(), (QStringList{"Application exiting normally", "Failed to save preferences", "Failed to release mutex"}));
    EXPECT_FALSE(_logClosed);
}

TEST_F(AppLifecycleTest, FailuresOfEachStepAreLoggedAndTheNextStepsRun)
{
    // A null WriterFailure means the saver does not throw and WriterResult alone decides.
    struct Case {
        const char *Name;
        bool WriterResult;
        const char *WriterFailure;
        bool LockFails;
        QStringList Expected;
    };
    // A false result and a throw lead to the same log line; they differ only in the attached
    // exception. The throwing case has a true result, so nothing but the throw can make it fail.
    const Case cases[] = {
        {"writer reports failure", false, nullptr, false, {"Application exiting normally", "Failed to save preferences"}},
        {"writer throws", true, "disk full", false, {"Application exiting normally", "Failed to save preferences"}},
        {"lock release fails", true, nullptr, true, {"Application exiting normally", "Preferences saved", "Failed to release mutex"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        _logger->Clear();
        _saver->Result = c.WriterResult;
        _saver->Failure = c.WriterFailure;
        // The counter runs on across the cases, so each case is measured against the value it
        // started from.
        const int releasesBefore = _releases;
        Make(std::make_unique<FakeLock>(_releases, true, c.LockFails));
        _lifecycle->OnApplicationExit();
        EXPECT_EQ(Lines(), c.Expected);
        EXPECT_EQ(_releases, releasesBefore + 1);
        const auto errors = _logger->RecordsAt(LogLevel::Error);
        ASSERT_FALSE(errors.empty());
        // The first case has neither a throw nor a failing lock, so its error carries no
        // exception; the other two each have one of them and must carry it.
        EXPECT_EQ(errors.front().Exception.has_value(), c.WriterFailure != nullptr || c.LockFails);
    }
}

TEST_F(AppLifecycleTest, UnwritableCrashFileGoesToTheConsole)
{
    QFile blocker(LogDirectory());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder belongs
    blocker.close();

    // A file holds the path of the log folder, so the crash file asked for by the true argument
    // cannot be written and one console line takes its place.
    _lifecycle->CleanupAndExit(Failure("boom"), true);
    ASSERT_EQ(_console.size(), 1);
    EXPECT_TRUE(_console.front().startsWith(QStringLiteral("Failed to write crash file: ")));
    EXPECT_TRUE(_logClosed) << "the log is still closed after the failed crash file";
}
