// SPDX-License-Identifier: MIT
#include "app/ViewModels/PollenViewModel.h"

#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "app/Services/Caching/PollenCacheService.h"
#include "app/ViewModels/Guard.h"
#include "platform/Http/HttpFailure.h"
#include "platform/Logging/NullLogger.h"
#include "platform/Threading/OperationCanceledException.h"
#include "platform/Time/SystemClock.h"
#include "platform/Time/SystemWaiter.h"

#include <cmath>
#include <stdexcept>

namespace Corvanel::Weather::ViewModels {

using Logging::LogEvents;
using Logging::LoggerExtensions;
using Platform::CancellationToken;
using Platform::CancellationTokenSource;
using Platform::LogException;
using Stores::PreferencesStore;

namespace {

using Events = LogEvents::Pollen;

// Disposal waits this long for the loop: an update in progress finishes first, within the
// request limit.
constexpr auto DisposalWaitLimit = std::chrono::seconds(PollenViewModel::FetchTimeoutSeconds + 10);

} // namespace

// Keeps the pollen page current: a loop on a worker thread and extra updates after preference
// changes both go through UpdateCore, which takes the forecast from the cache or the service and
// posts the result to the dispatcher. The worker side reads preferences only from the snapshot.
// Construction order matters, since the loop starts using the object as soon as it is queued.
PollenViewModel::PollenViewModel(std::shared_ptr<Stores::PreferencesStore> preferencesStore,
                                 std::shared_ptr<Platform::ILogger> logger, Dependencies dependencies)
{
    Guard::NotNull(preferencesStore, "preferencesStore");
    Guard::NotNull(dependencies.Fetch, "fetch");
    Guard::NotNull(dependencies.Dispatcher, "dispatcher");
    Guard::NotNull(dependencies.Workers, "workers");
    _preferences = std::move(preferencesStore);
    _logger = Platform::NullLogger::OrNull(std::move(logger));
    _deps = std::move(dependencies);
    // The defaults have to be in place before the cache service and the loop below are given the
    // clock and waiter.
    if (!_deps.Clock)
        _deps.Clock = Platform::SystemClock::Instance();
    if (!_deps.Waiter)
        _deps.Waiter = Platform::SystemWaiter::Instance();
    _pollenCacheService = std::make_unique<Services::Caching::PollenCacheService>(
        QString::fromLatin1(Services::Caching::PollenCacheService::DefaultFileName), _logger,
        _deps.CacheDirectory, _deps.Clock);
    _loop = std::make_unique<Services::PeriodicLoop>(_deps.Clock, _deps.Waiter);
    // Has to precede the start of the loop, whose first update reads the snapshot at once.
    TakeSnapshot();
    SetSubscriptions();
    // Last step: from here on another thread works on this object, so every member it uses must be
    // ready.
    _timerTask = _deps.Workers->Run([this] { RunLoop(); });
}

PollenViewModel::~PollenViewModel()
{
    // The loop must not outlive the object it runs on.
    Dispose();
}

// The loop and the extra updates run on worker threads, while the store is the UI thread's:
// they read the preferences from this copy, refreshed on the UI thread before each change is
// acted on.
void PollenViewModel::TakeSnapshot()
{
    // Filled without the lock; only the final assignment needs it, so workers are held up briefly.
    PreferenceSnapshot snapshot;
    snapshot.ApiKey = _preferences->AtmosporeApiKey();
    if (const auto &location = _preferences->CurrentLocation()) {
        snapshot.HasLocation = true;
        snapshot.Latitude = location->Latitude();
        snapshot.Longitude = location->Longitude();
    }
    snapshot.RefreshInterval = _preferences->SelectedRefreshInterval();
    std::lock_guard lock(_stateMutex);
    _snapshot = std::move(snapshot);
}

// Returns a copy, so one update works with a matching key and location even if the preferences
// change meanwhile.
PollenViewModel::PreferenceSnapshot PollenViewModel::Snapshot() const
{
    std::lock_guard lock(_stateMutex);
    return _snapshot;
}

double PollenViewModel::GetIntervalMinutes() const
{
    // The setting's numeric value is the number of minutes. It is looked up anew on each call, so
    // a later pass follows a changed setting.
    const auto interval = Snapshot().RefreshInterval;
    return interval ? static_cast<double>(*interval) : DefaultIntervalMinutes;
}

void PollenViewModel::SetSubscriptions()
{
    const std::weak_ptr<int> alive = _alive;
    // All four subscriptions carry this identifier, and OnDisposing removes them by it.
    const QUuid owner = Identifier();
    _preferences->Subscribe(PreferencesStore::CurrentLocationProperty, [this, alive](const QVariant &) {
        if (alive.expired() || _disposed)
            return;
        TakeSnapshot();
        const auto snapshot = Snapshot();
        LoggerExtensions::LocationChanged(*_logger, Events::LocationChanged,
                                          snapshot.HasLocation ? snapshot.Latitude : QString(),
                                          snapshot.HasLocation ? snapshot.Longitude : QString());
        // Also started when the location was cleared: with a key set, the update then posts an
        // empty result under an empty location key, which clears the page.
        StartHandlerUpdate(&LoggerExtensions::LocationChangeFailed, Events::LocationChanged);
    }, owner);
    _preferences->Subscribe(PreferencesStore::SelectedRefreshIntervalProperty, [this, alive](const QVariant &) {
        if (alive.expired() || _disposed)
            return;
        TakeSnapshot();
        LoggerExtensions::RefreshIntervalChanged(*_logger, Events::RefreshIntervalChanged);
        // A restart throws once the page is disposed; caught here, the exception does not travel
        // back into the store's change notification.
        try {
            RestartLoopAsync();
        } catch (...) {
            LoggerExtensions::IntervalChangeFailed(*_logger, Events::RefreshIntervalChanged,
                                                   LogException::From(std::current_exception()));
        }
    }, owner);
    // A key typed in the editor is tested when editing ends; the update waits for that, rather
    // than running on every keystroke.
    _preferences->Subscribe(PreferencesStore::AtmosporeApiKeyProperty, [this, alive](const QVariant &) {
        if (alive.expired() || _disposed)
            return;
        TakeSnapshot();
        if (_preferences->IsEditingAtmosporeKey()) {
            // Only remembered here. Typing several characters sets it again and again, and the end
            // of editing then starts a single update.
            _keyChangedWhileEditing = true;
            return;
        }
        LoggerExtensions::ApiKeyChanged(*_logger, Events::ApiKeyChanged);
        StartHandlerUpdate(&LoggerExtensions::ApiKeyChangeFailed, Events::ApiKeyChanged);
    }, owner);
    _preferences->Subscribe(PreferencesStore::IsEditingAtmosporeKeyProperty, [this, alive](const QVariant &) {
        // Runs on both edges of the flag but acts only when editing has ended and the key really
        // changed during it.
        if (alive.expired() || _disposed || _preferences->IsEditingAtmosporeKey() || !_keyChangedWhileEditing)
            return;
        // Reset before the update, so a later edit that leaves the key alone starts nothing.
        _keyChangedWhileEditing = false;
        TakeSnapshot();
        LoggerExtensions::ApiKeyChanged(*_logger, Events::ApiKeyChanged);
        StartHandlerUpdate(&LoggerExtensions::ApiKeyChangeFailed, Events::ApiKeyChanged);
    }, owner);
}

// Starts an update nobody waits for. The log function and event id given by the caller say which
// change is blamed, whether UpdateAsync throws at once or its task fails later.
void PollenViewModel::StartHandlerUpdate(void (*logFailure)(Platform::ILogger &, int, const LogException &),
                                         int eventId)
{
    try {
        Platform::Task<void> update = UpdateAsync();
        // The continuation gets its own logger pointer and no this, because it may run after the
        // page is gone.
        auto logger = _logger;
        update.OnCompleted([update, logger, logFailure, eventId] {
            if (auto error = update.Exception())
                logFailure(*logger, eventId, LogException::From(error));
        });
    } catch (...) {
        logFailure(*_logger, eventId, LogException::From(std::current_exception()));
    }
}

Platform::Task<void> PollenViewModel::UpdateAsync()
{
    {
        // This mutex orders new updates against disposal: an update is either counted before
        // OnDisposing checks the count, or it finds _disposed set and throws.
        std::lock_guard lock(_inFlightMutex);
        if (_disposed)
            throw std::logic_error("The pollen page has been disposed.");
        // Counted before it is queued, so disposal also waits for an update that has not begun.
        ++_inFlight;
    }
    // The cache file and the request wait off the calling (UI) thread.
    return _deps.Workers->Run([this] {
        // A destructor takes the update off the count, so this also happens when UpdateCore
        // throws.
        struct Leave
        {
            PollenViewModel *Self;
            ~Leave()
            {
                // The notification is sent with the lock held: the disposing thread cannot return
                // from its wait, and go on to destroy the condition variable, before the call is
                // done.
                std::lock_guard lock(Self->_inFlightMutex);
                --Self->_inFlight;
                Self->_inFlightChanged.notify_all();
            }
        } leave{this};
        UpdateCore();
    });
}

void PollenViewModel::RestartLoopAsync()
{
    // OnDisposing sets _disposed under the same mutex, so a restart is either finished before
    // disposal begins or refused. Despite the name, the work is done before this returns.
    std::lock_guard lock(_stateMutex);
    if (_disposed || !_loop->Restart())
        throw std::logic_error("The pollen page has been disposed.");
}

// Updates once at once, then pass after pass until disposal. Cancellation of a pass has two
// meanings, restart with a new interval or stop, and the end of each turn tells them apart.
void PollenViewModel::RunLoop()
{
    // A failure of this first update is logged but does not count towards the backoff.
    try {
        UpdateCore();
    } catch (...) {
        LoggerExtensions::UnexpectedError(*_logger, Events::UnexpectedError, LogException::From(std::current_exception()));
    }
    for (;;) {
        // Fetched anew each turn, since a restart cancels the token of the pass it interrupts.
        const CancellationToken token = _loop->PassToken();
        if (token.IsCancellationRequested() && _disposed) {
            LoggerExtensions::LoopStopped(*_logger, Events::LoopStopped);
            return;
        }
        bool cancelled = false;
        try {
            _loop->RunPass(GetIntervalMinutes(), token, [this] { UpdateCore(); });
        } catch (const Services::PeriodicLoop::Cancelled &) {
            cancelled = true;
        } catch (...) {
            LoggerExtensions::CriticalLoopError(*_logger, Events::CriticalLoopError,
                                                LogException::From(std::current_exception()));
            // Counts failures in a row: each one feeds the next backoff, and Apply sets the count
            // back to zero when data arrives.
            const int n = ++_consecutiveErrors;
            const double backoff = Services::PeriodicLoop::BackoffSeconds(n);
            LoggerExtensions::Backoff(*_logger, Events::Backoff, backoff, n);
            // A true result means the wait was cut short, so a restart or stop during the backoff
            // is handled below like one during a pass.
            cancelled = _loop->Wait(backoff, token);
        }
        if (cancelled) {
            // The token is asked for again: after a restart it is a fresh, uncancelled one and the
            // loop goes on; if it is cancelled too, or the page is disposed, the loop ends.
            if (_disposed || _loop->PassToken().IsCancellationRequested()) {
                LoggerExtensions::LoopStopped(*_logger, Events::LoopStopped);
                return;
            }
            LoggerExtensions::LoopRestarting(*_logger, Events::LoopRestarting);
        }
    }
}

void PollenViewModel::UpdateCore()
{
    const PreferenceSnapshot snapshot = Snapshot();
    // Without a key nothing is fetched, logged or posted, and the page stays as it is.
    if (snapshot.ApiKey.trimmed().isEmpty())
        return;
    bool expected = false;
    // The loop and the handler updates can meet here. The flag goes from false to true for just
    // one of them; the other returns without waiting.
    if (!_updateLock.compare_exchange_strong(expected, true)) {
        LoggerExtensions::FetchInProgress(*_logger, Events::FetchInProgress);
        return;
    }
    // Declared only after the flag was won, so a caller that lost cannot free it. The destructor
    // covers every way out below, including the early returns.
    struct Release
    {
        PollenViewModel *Self;
        ~Release()
        {
            // Posted before the flag is freed. In the other order the next update could post its
            // true first and this false would then hide its loading state.
            Self->PostIsLoading(false);
            Self->_updateLock = false;
        }
    } release{this};
    PostIsLoading(true);
    // Elapsed time comes from the monotonic clock: fractional, and immune to clock changes.
    const auto started = std::chrono::steady_clock::now();

    // Declared outside the try block because the handlers below pass it on. It is still empty if
    // the failure came before the key was built.
    QString locationKey;
    try {
        if (!snapshot.HasLocation) {
            LoggerExtensions::NoLocation(*_logger, Events::NoLocation);
            // The empty key differs from that of any shown place, so Apply clears the page.
            PostApply(std::nullopt, QString(), started, false);
            return;
        }
        // Latitude \"52.5\" and longitude \"13.4\" give \"52.5,13.4\". The same text identifies
        // the cache entry and the place shown on the page.
        locationKey = snapshot.Latitude + QStringLiteral(",") + snapshot.Longitude;
        const std::optional<PollenInformation> cached = _pollenCacheService->TryLoad(locationKey);
        if (cached) {
            LoggerExtensions::UsingCache(*_logger, Events::UsingCache);
            // A cache hit ends the update here, without a request.
            PostApply(cached, locationKey, started, true);
            return;
        }
        LoggerExtensions::CacheStale(*_logger, Events::CacheStale);
        // Asks for a single day starting with today's local date; Apply shows just the first day
        // of the answer.
        Platform::Task<std::optional<PollenInformation>> request = _deps.Fetch(
            snapshot.ApiKey, snapshot.Latitude, snapshot.Longitude,
            _deps.Clock->LocalToday().toString(QStringLiteral("yyyy-MM-dd")), 1, _logger);
        // Turns the request's completion into a cancellation that wakes the wait below. It is
        // shared because the continuation may still fire after a timeout, when this method has
        // returned.
        auto finished = std::make_shared<CancellationTokenSource>();
        request.OnCompleted([finished] { finished->Cancel(); });
        // The wait returns true when woken by the token and false when the time ran out. The first
        // test skips the wait for a request that is already done, the last one catches a request
        // that finishes just as the limit passes.
        const bool completed =
            request.IsCompleted() ||
            _deps.Waiter->Wait(std::chrono::seconds(FetchTimeoutSeconds), finished->Token()) ||
            request.IsCompleted();
        if (!completed) {
            // Abandoned: the request finishes on its own and its answer is dropped.
            request.OnCompleted([request] { (void)request.Exception(); });
            LoggerExtensions::Timeout(*_logger, Events::Timeout,
                                      LogException{QStringLiteral("TimeoutException"),
                                                   QStringLiteral("The operation has timed out.")},
                                      FetchTimeoutSeconds);
            PostApply(std::nullopt, locationKey, started, false);
            return;
        }
        // Rethrows a failure of the request here, so the handlers below log it.
        std::optional<PollenInformation> information = request.Get();
        // Saved here, on the worker, so that no file is written on the UI thread.
        if (information)
            _pollenCacheService->Save(*information, locationKey);
        PostApply(std::move(information), locationKey, started, false);
    } catch (const Platform::HttpFailure &failure) {
        // A timeout reported by the HTTP layer is logged as the same event as the limit enforced
        // above.
        if (failure.Kind() == Platform::HttpFailureKind::TimedOut)
            LoggerExtensions::Timeout(*_logger, Events::Timeout, LogException::From(failure), FetchTimeoutSeconds);
        else
            LoggerExtensions::NetworkError(*_logger, Events::NetworkError, LogException::From(failure));
        // Failures also go through Apply, which decides whether the plants on the page may stay.
        PostApply(std::nullopt, locationKey, started, false);
    } catch (...) {
        LoggerExtensions::UnexpectedError(*_logger, Events::UnexpectedError, LogException::From(std::current_exception()));
        PostApply(std::nullopt, locationKey, started, false);
    }
}

void PollenViewModel::PostIsLoading(bool value)
{
    // Tested when the posted work runs, not when it is posted: the page may be destroyed while the
    // work waits in the queue.
    const std::weak_ptr<int> alive = _alive;
    _deps.Dispatcher->Post([this, alive, value] {
        if (!alive.expired())
            SetIsLoading(value);
    });
}

// The result travels inside the closure by value, so the worker can finish before the dispatcher
// gets to it.
void PollenViewModel::PostApply(std::optional<PollenInformation> information, QString locationKey,
                                std::chrono::steady_clock::time_point started, bool cached)
{
    const std::weak_ptr<int> alive = _alive;
    _deps.Dispatcher->Post([this, alive, information = std::move(information),
                            locationKey = std::move(locationKey), started, cached] {
        if (!alive.expired())
            Apply(information, locationKey, started, cached);
    });
}

void PollenViewModel::Apply(const std::optional<PollenInformation> &information, const QString &locationKey,
                            std::chrono::steady_clock::time_point started, bool cached)
{
    // With \"52.5,13.4\" on the page, a failed update for that place leaves its plants standing,
    // while a failed one for \"48.8,2.3\" clears them.
    if (!information || information->Days().isEmpty()) {
        // Another place's plants are never shown under this place's name.
        if (_shownLocationKey && *_shownLocationKey != locationKey)
            ClearPage();
        return;
    }
    const PollenDailyEntry day = information->Days().first();
    SetPollenDaily(day);
    BuildGroups(day);
    // Set after the day and its groups, so whoever reacts to it finds the contents already in
    // place.
    SetIsDataAvailable(true);
    _shownLocationKey = locationKey;
    // Logs the attempt number before the count is reset: after two failures in a row this success
    // is number 3.
    LoggerExtensions::DataUpdated(*_logger, Events::DataUpdated,
                                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                                      .count(),
                                  _consecutiveErrors.load() + 1, cached);
    _consecutiveErrors = 0;
}

// Splits the day's species into three groups by category; species of other categories are left
// out. A group without plants is still created and reports itself as not visible.
void PollenViewModel::BuildGroups(const PollenDailyEntry &day)
{
    auto group = [&day](const char *word) {
        const QString category = QString::fromLatin1(word);
        QList<PollenTypeGroupViewModel::PollenItem> items;
        for (const auto &item : day.Species()) {
            if (item.Category().compare(category, Qt::CaseInsensitive) == 0)
                items.append(item);
        }
        return std::make_shared<const PollenTypeGroupViewModel>(category, items);
    };
    SetGrassGroup(group("GRASS"));
    SetWeedGroup(group("WEED"));
    SetTreeGroup(group("TREE"));
}

void PollenViewModel::ClearPage()
{
    // Forgetting the key also means that further empty results find nothing to clear.
    _shownLocationKey.reset();
    SetPollenDaily(PollenDailyEntry());
    SetGrassGroup(nullptr);
    SetWeedGroup(nullptr);
    SetTreeGroup(nullptr);
    SetIsDataAvailable(false);
}

// The order is what makes this work: set the flag so that new work is refused, drop the
// subscriptions, stop the loop, then wait for the loop and for updates under way. Waiting before
// the stop would only use up the limit.
void PollenViewModel::OnDisposing()
{
    {
        std::lock_guard lock(_stateMutex);
        _disposed = true;
    }
    const QUuid owner = Identifier();
    // The names have to match the properties subscribed to in SetSubscriptions; a new subscription
    // there needs its name here as well.
    for (const char *name : {"CurrentLocation", "SelectedRefreshInterval", "AtmosporeApiKey", "IsEditingAtmosporeKey"})
        _preferences->ClearSubscriptions(QString::fromLatin1(name), owner);
    _loop->Stop();

    try {
        if (_timerTask && !_timerTask->WaitFor(DisposalWaitLimit)) {
            _timerTask->Abandon();
            LoggerExtensions::DisposalError(*_logger, Events::DisposalError,
                                            LogException{QStringLiteral("TimeoutException"),
                                                         QStringLiteral("The timer loop did not stop in time.")});
        } else if (_timerTask) {
            // The loop has ended; Get brings out an exception that ended it, for the handlers
            // below to log.
            _timerTask->Get();
        }
    } catch (const Platform::OperationCanceledException &) {
        LoggerExtensions::DisposalCleanExit(*_logger, Events::DisposalCleanExit);
    } catch (...) {
        LoggerExtensions::DisposalError(*_logger, Events::DisposalError, LogException::From(std::current_exception()));
    }
    // Updates started by the handlers run apart from the loop and are waited for separately, with
    // a limit of their own, so disposal can block for about twice DisposalWaitLimit. The count can
    // only fall now, since UpdateAsync refuses new work.
    std::unique_lock lock(_inFlightMutex);
    _inFlightChanged.wait_for(lock, DisposalWaitLimit, [this] { return _inFlight == 0; });
}

} // namespace Corvanel::Weather::ViewModels
