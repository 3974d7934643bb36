// SPDX-License-Identifier: MIT
#pragma once

#include "FakeWeatherProviders.h"

#include "app/Services/WeatherBackgroundService.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Time/FakeClock.h"
#include "platform/Time/FakeWaiter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>
#include <thread>

namespace RefreshTests {

using Weather::Services::WeatherBackgroundService;
using Weather::Stores::PreferencesStore;
using Weather::Stores::StatusStore;
using Weather::Stores::WeatherDataStore;

inline const QDateTime StartUtc(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);

// Waits in virtual time and notes every wait, so a test knows which wait the service is in
// before it moves the clock.
class CountingWaiter final : public Platform::IWaiter {
public:
    explicit CountingWaiter(std::shared_ptr<Platform::FakeClock> clock) : _clock(clock), _inner(std::move(clock)) {}

    bool Wait(std::chrono::milliseconds duration, const Platform::CancellationToken &token) override
    {
        {
            std::lock_guard lock(_mutex);
            _started.push_back(duration);
        }
        const bool cancelled = _inner.Wait(duration, token);
        std::lock_guard lock(_mutex);
        ++_completed;
        return cancelled;
    }

    // True once the service blocks in a wait of this length (and in no other).
    bool IsWaiting(std::chrono::milliseconds duration) const
    {
        std::lock_guard lock(_mutex);
        return _started.size() == _completed + 1 && _started.back() == duration && _clock->PendingWaits() == 1;
    }

private:
    std::shared_ptr<Platform::FakeClock> _clock;
    Platform::FakeWaiter _inner;
    mutable std::mutex _mutex;
    std::vector<std::chrono::milliseconds> _started;
    std::size_t _completed = 0;
};

// Polls (real time, bounded) for a state that other threads bring about.
inline bool WaitUntil(const std::function<bool()> &condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Stores with the default location (39.4301, -77.80416), providers under the test's control,
// virtual time and a UI-thread queue drained by hand. The service is made by Start(), so a
// test can arrange the stores first.
class RefreshFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        providers->Release();
        if (service)
            service->Dispose();
    }

    std::shared_ptr<WeatherBackgroundService> &Start()
    {
        WeatherBackgroundService::Dependencies dependencies;
        dependencies.Providers = providers;
        dependencies.Dispatcher = dispatcher;
        dependencies.CacheDirectory = temp.filePath(QStringLiteral("cache"));
        dependencies.Clock = clock;
        dependencies.Waiter = waiter;
        dependencies.UiThread = QThread::currentThread();
        dependencies.Workers = workers;
        service = std::make_shared<WeatherBackgroundService>(preferences, status, data, logger, dependencies);
        return service;
    }

    // One cycle through FetchAsync, then the UI thread's queue.
    void Fetch()
    {
        ASSERT_TRUE(service->FetchAsync().WaitFor(std::chrono::seconds(10)));
        dispatcher->RunPending();
    }

    std::vector<Platform::LogRecord> WithId(int id) const
    {
        std::vector<Platform::LogRecord> found;
        for (auto &record : logger->Records())
            if (record.Id && record.Id->Id == id)
                found.push_back(record);
        return found;
    }
    std::size_t Count(int id) const { return WithId(id).size(); }

    // Moves the clock once the service blocks in a wait of the given length.
    void AdvanceWhenWaiting(std::chrono::milliseconds wait, std::chrono::milliseconds step)
    {
        ASSERT_TRUE(WaitUntil([&] { return waiter->IsWaiting(wait); })) << wait.count() << " ms";
        clock->Advance(step);
    }
    void AdvanceWhenWaiting(std::chrono::milliseconds wait) { AdvanceWhenWaiting(wait, wait); }

    // Waits until a cycle running on another thread has handed over its three UI-thread steps
    // (loading on, results, loading off), then runs them.
    void ApplyCycle(std::size_t steps = 3)
    {
        ASSERT_TRUE(WaitUntil([&] { return dispatcher->PendingCount() >= steps; }));
        dispatcher->RunPending();
    }

    QTemporaryDir temp;
    std::shared_ptr<Platform::FakeClock> clock = std::make_shared<Platform::FakeClock>(StartUtc);
    std::shared_ptr<CountingWaiter> waiter = std::make_shared<CountingWaiter>(clock);
    std::shared_ptr<Extensions::MVVM::V2::ManualDispatcher> dispatcher =
        std::make_shared<Extensions::MVVM::V2::ManualDispatcher>();
    std::shared_ptr<Platform::CapturingLogger> logger =
        std::make_shared<Platform::CapturingLogger>(QStringLiteral("Corvanel.Weather.Services.WeatherBackgroundService"));
    std::shared_ptr<FakeWeatherProviders> providers = std::make_shared<FakeWeatherProviders>(clock);
    std::shared_ptr<PreferencesStore> preferences = std::make_shared<PreferencesStore>();
    std::shared_ptr<StatusStore> status = std::make_shared<StatusStore>(dispatcher, clock);
    std::shared_ptr<WeatherDataStore> data = std::make_shared<WeatherDataStore>();
    // The program's shared pool for the requests; none: the service's own.
    std::shared_ptr<Platform::WorkerPool> workers;
    std::shared_ptr<WeatherBackgroundService> service;
};

} // namespace RefreshTests
