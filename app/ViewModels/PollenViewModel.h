// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/PeriodicLoop.h"
#include "app/Stores/PreferencesStore.h"
#include "app/ViewModels/Base/ActivatableViewModelBase.h"
#include "app/ViewModels/PollenForecastFetch.h"
#include "app/ViewModels/PollenTypeGroupViewModel.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationTokenSource.h"
#include "platform/Threading/Task.h"
#include "platform/Threading/WorkerPool.h"
#include "platform/Time/IClock.h"
#include "platform/Time/IWaiter.h"
#include "weather/Models/Implementation/Pollen/PollenDailyEntry.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace Corvanel::Weather::Services::Caching {
class PollenCacheService;
}

namespace Corvanel::Weather::ViewModels {

using PollenGroupPointer = std::shared_ptr<const PollenTypeGroupViewModel>;
using PollenDailyEntry = Models::Implementation::Pollen::PollenDailyEntry;

// The pollen page. From its creation it runs its own loop: one update at once, then one per
// refresh interval; a change of location or key runs one extra update, a change of interval
// restarts the timer. One update at a time (a second one is skipped); failures that escape an
// update back off 30, 60, then 120 seconds. Today's answer is kept in its own file cache.
class PollenViewModel : public Corvanel::Weather::ViewModels::ActivatableViewModelBase
{
    Q_OBJECT
    TAVELO_PROPERTY_AS(PollenDailyEntry, Corvanel::Weather::Models::Implementation::Pollen::PollenDailyEntry, PollenDaily)
    TAVELO_PROPERTY_AS(PollenGroupPointer, QVariant, GrassGroup)
    TAVELO_PROPERTY_AS(PollenGroupPointer, QVariant, TreeGroup)
    TAVELO_PROPERTY_AS(PollenGroupPointer, QVariant, WeedGroup)
    TAVELO_PROPERTY(bool, IsDataAvailable, false)
    TAVELO_PROPERTY(bool, IsLoading, false)

public:
    static constexpr int FetchTimeoutSeconds = 30;
    static constexpr double DefaultIntervalMinutes = 15;

    struct Dependencies
    {
        PollenForecastFetch Fetch;
        // The UI thread: the page's data and IsLoading change there.
        std::shared_ptr<Extensions::MVVM::V2::IDispatcher> Dispatcher;
        // Runs the loop (one thread for the page's life) and the extra updates: two threads at least.
        std::shared_ptr<Platform::WorkerPool> Workers;
        QString CacheDirectory;
        std::shared_ptr<const Platform::IClock> Clock; // none: the system clock
        std::shared_ptr<Platform::IWaiter> Waiter;     // none: real waiting
    };

    PollenViewModel(std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                    std::shared_ptr<Platform::ILogger> logger, Dependencies dependencies);
    ~PollenViewModel() override;

    // One update on a worker thread; the page's data change later, on the UI thread.
    Platform::Task<void> UpdateAsync();
    // Ends the timer's current wait; the next period starts now with the current interval.
    void RestartLoopAsync();
    double GetIntervalMinutes() const;
    int ConsecutiveErrors() const { return _consecutiveErrors.load(); }

protected:
    void OnDisposing() override;

private:
    struct PreferenceSnapshot
    {
        QString ApiKey;
        bool HasLocation = false;
        QString Latitude;
        QString Longitude;
        std::optional<int> RefreshInterval;
    };

    void SetSubscriptions();
    void TakeSnapshot();
    PreferenceSnapshot Snapshot() const;
    void RunLoop();
    void UpdateCore();
    void StartHandlerUpdate(void (*logFailure)(Platform::ILogger &, int, const Platform::LogException &), int eventId);
    void PostIsLoading(bool value);
    void PostApply(std::optional<PollenInformation> information, QString locationKey,
                   std::chrono::steady_clock::time_point started, bool cached);
    void Apply(const std::optional<PollenInformation> &information, const QString &locationKey,
               std::chrono::steady_clock::time_point started, bool cached);
    void BuildGroups(const PollenDailyEntry &day);
    void ClearPage();

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Stores::PreferencesStore> _preferences;
    Dependencies _deps;
    std::unique_ptr<Services::Caching::PollenCacheService> _pollenCacheService;
    std::unique_ptr<Services::PeriodicLoop> _loop; // restarted by an interval change, stopped by disposal

    mutable std::mutex _stateMutex;
    PreferenceSnapshot _snapshot;

    std::atomic<bool> _updateLock{false}; // one slot, taken without waiting
    std::atomic<int> _consecutiveErrors{0};
    std::atomic<bool> _disposed{false};
    std::optional<Platform::Task<void>> _timerTask;

    std::mutex _inFlightMutex;
    std::condition_variable _inFlightChanged;
    int _inFlight = 0;

    bool _keyChangedWhileEditing = false;   // UI thread
    std::optional<QString> _shownLocationKey; // UI thread
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvanel::Weather::ViewModels
