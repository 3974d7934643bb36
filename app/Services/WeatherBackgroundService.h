// SPDX-License-Identifier: MIT
#pragma once

#include "app/Hosting/IDisposable.h"
#include "app/Hosting/IHostedService.h"
#include "app/Services/Caching/SunMoonCacheService.h"
#include "app/Services/Caching/YesterdayDailyCacheService.h"
#include "app/Services/Caching/YesterdayHourlyCacheService.h"
#include "app/Services/CycleRequests.h"
#include "app/Services/IWeatherProviders.h"
#include "app/Services/PeriodicLoop.h"
#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"

#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Threading/Task.h"
#include "platform/Threading/WorkerPool.h"
#include "platform/Time/IClock.h"
#include "platform/Time/IWaiter.h"

#include <QString>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

class QThread;

namespace Corvanel::Weather::Services {

// Keeps WeatherDataStore current for the current location: one refresh cycle at the start,
// then one per refresh interval, one at once after a location change, and one whenever a page
// asks. A cycle fetches seven data sets in parallel (three of them from today's caches when
// they hold them) and hands the results to the UI thread; failed cycles back off
// min(120, 30 * 2^(n-1)) seconds before the next timed one.
//
// Create it with std::make_shared: its threads and posted work hold it while they run.
class WeatherBackgroundService : public Hosting::IHostedService,
                                 public IDisposable,
                                 public std::enable_shared_from_this<WeatherBackgroundService> {
public:
    static constexpr int ForecastDays = 14;
    static constexpr int FetchTimeoutSeconds = 30;
    static constexpr double DefaultRefreshIntervalMinutes = 15.0;
    static constexpr std::chrono::seconds RequestGroupLimit{10};

    struct Dependencies {
        std::shared_ptr<IWeatherProviders> Providers;
        // The UI thread's queue: every store change goes there.
        std::shared_ptr<Extensions::MVVM::V2::IDispatcher> Dispatcher;
        // The program's "cache" folder.
        QString CacheDirectory;
        // None: the system clock and real waiting.
        std::shared_ptr<const Platform::IClock> Clock;
        std::shared_ptr<Platform::IWaiter> Waiter;
        // Records built on worker threads move there before they are handed over; none: they
        // stay where they were made.
        QThread *UiThread = nullptr;
        // How long disposal waits for the loop and the workers.
        std::chrono::milliseconds DisposeLimit{5000};
        // The program's shared pool for the cycle's requests, which wait for nothing; none: a pool
        // of the service's own. The cycles themselves, which wait for their requests, never run
        // on it.
        std::shared_ptr<Platform::WorkerPool> Workers;
    };

    WeatherBackgroundService(std::shared_ptr<Stores::PreferencesStore> preferences,
                             std::shared_ptr<Stores::StatusStore> statusStore,
                             std::shared_ptr<Stores::WeatherDataStore> weatherDataStore,
                             std::shared_ptr<Platform::ILogger> logger, Dependencies dependencies);
    ~WeatherBackgroundService() override;

    WeatherBackgroundService(const WeatherBackgroundService &) = delete;
    WeatherBackgroundService &operator=(const WeatherBackgroundService &) = delete;

    // Runs one cycle and then the timer loop, on a thread of the service's own, until
    // stoppingToken fires or the service is disposed. Returns at once; the task completes when
    // the loop has ended (it fails when a stop interrupts the wait after a loop failure).
    Platform::Task<void> ExecuteAsync(Platform::CancellationToken stoppingToken);

    // The host's start and stop: start runs ExecuteAsync with the service's own stopping signal;
    // stop sets it and completes once the loop has ended; the host bounds its own wait for that
    // with its token, so stop does not watch the token itself.
    Platform::Task<void> StartAsync(Platform::CancellationToken cancellationToken) override;
    Platform::Task<void> StopAsync(Platform::CancellationToken cancellationToken) override;

    // One cycle on a worker. The task completes once the cycle has ended and its results have
    // been handed to the UI thread; it never fails.
    Platform::Task<void> FetchAsync();
    Platform::Task<void> TriggerRefreshAsync();

    // Detaches the subscriptions, stops the loop and waits for it (within DisposeLimit).
    void Dispose() override;

    int ConsecutiveErrors() const { return _consecutiveErrors.load(); }
    double BackoffSeconds() const { return _backoffSeconds.load(); }

private:
    struct Location {
        QString Latitude;
        QString Longitude;
        QString Key() const { return Latitude + QLatin1Char(',') + Longitude; }
    };
    struct CycleResults;

    void SetSubscriptions();
    void OnLocationChanged();
    void OnRefreshIntervalChanged();
    void RestartLoop();
    double GetIntervalMinutes() const;
    std::optional<Location> CurrentLocation() const;

    void RunCycle(const Platform::CancellationToken &stopping);
    void RunPendingLocationCycle();
    void RunCycleSteps(std::chrono::steady_clock::time_point started, const Platform::CancellationToken &stopping);
    void ApplyResults(const CycleResults &results);
    void CountFailure(const std::exception_ptr &error);
    void UpdateBackoff();
    void RunLoop(const Platform::CancellationToken &stoppingToken);
    void Post(std::function<void()> work) const;

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Stores::PreferencesStore> _preferences;
    std::shared_ptr<Stores::StatusStore> _statusStore;
    std::shared_ptr<Stores::WeatherDataStore> _weatherDataStore;
    Caching::SunMoonCacheService _sunMoonCacheService;
    Caching::YesterdayHourlyCacheService _yesterdayHourlyCacheService;
    Caching::YesterdayDailyCacheService _yesterdayDailyCacheService;
    std::binary_semaphore _updateLock{1};
    std::atomic<int> _consecutiveErrors{0};
    std::atomic<double> _backoffSeconds{0};

    std::shared_ptr<IWeatherProviders> _providers;
    std::shared_ptr<Extensions::MVVM::V2::IDispatcher> _dispatcher;
    std::shared_ptr<const Platform::IClock> _clock;
    std::shared_ptr<Platform::IWaiter> _waiter;
    PeriodicLoop _loop; // restarted by an interval change
    QThread *_uiThread;
    std::chrono::milliseconds _disposeLimit;

    // What the workers read of the preferences, kept current by the subscriptions (which run
    // on the UI thread), so that no worker reads the store while the UI thread changes it.
    mutable std::mutex _preferencesMutex;
    std::optional<Location> _location;
    std::optional<int> _refreshInterval;

    std::atomic<bool> _locationCyclePending{false};
    std::optional<QString> _shownKey; // the location of the data in the store; UI thread only
    QUuid _subscriptionOwner = QUuid::createUuid();

    bool _ownsRequestPool;
    std::shared_ptr<Platform::WorkerPool> _requestPool;
    // A thread only while a cycle asked for by a page, the refresh command or a location change
    // runs (the timed ones run on the loop's thread), and one more for a trigger that finds it
    // running and is skipped; none between them.
    Platform::WorkerPool _cyclePool{Platform::WorkerPool::OnDemand{std::chrono::seconds(10)}};
    Platform::CancellationTokenSource _stopping;
    std::mutex _runMutex;
    std::thread _runThread;
    Platform::Task<void> _runTask;
    std::atomic<bool> _disposed{false};
};

} // namespace Corvanel::Weather::Services
