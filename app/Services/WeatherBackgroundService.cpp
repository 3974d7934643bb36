// SPDX-License-Identifier: MIT
#include "app/Services/WeatherBackgroundService.h"

#include "app/Logging/LogEvents.h"
#include "app/Logging/LoggerExtensions.h"
#include "app/Services/CachedDataSet.h"

#include "platform/Http/HttpFailure.h"
#include "platform/Logging/LogException.h"
#include "platform/Logging/NullLogger.h"
#include "platform/Threading/OperationCanceledException.h"
#include "platform/Time/SystemClock.h"
#include "platform/Time/SystemWaiter.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Corvanel::Weather::Services {

namespace {

using Logging::LogEvents;
using Logging::LoggerExtensions;
using Platform::CancellationToken;
using Platform::CancellationTokenSource;
using Platform::LogException;
using Platform::Task;
using Platform::TaskCompletionSource;

// Fetches the weather data of the current location in cycles and hands the results to the stores.
// A cycle comes from the run thread (at once, then on the loop's ticks), from a location change or
// from FetchAsync, and _updateLock lets one run at a time. RunCycle wraps RunCycleSteps, which
// starts the requests, waits for them as a group, settles the error count and posts ApplyResults
// to the dispatcher. Worker threads read the location and interval from copies kept under
// _preferencesMutex. StopAsync and Dispose cancel _stopping, which ends the loop and the cycles.
const QString SunMoonDataUnavailable = QStringLiteral("This data is currently unavailable.");

// The cycle's 30-second limit expired before every request had ended.
class FetchTimeoutError : public std::runtime_error {
public:
    // A type of its own lets CountFailure tell this limit from other runtime errors and log it as
    // a timeout.
    FetchTimeoutError() : std::runtime_error("The operation has timed out.") {}
};

// For tasks nobody waits on: the continuation reads the exception and drops it, and its captured
// copy holds the task handle until then.
template <typename T>
void Observe(const Task<T> &task)
{
    task.OnCompleted([task] { (void)task.Exception(); });
}

QString DateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Each of these three tables pairs a log function with its event, first for a cache hit and then
// for a stale entry. RunCycleSteps passes the table to LoadOrRequest together with the cache it
// belongs to.
const CacheMessages YesterdayHourlyMessages{
    &LoggerExtensions::YesterdayHourlyForecastCacheHit, LogEvents::Weather::YesterdayHourlyForecastCacheHit,
    &LoggerExtensions::YesterdayHourlyForecastCacheStale, LogEvents::Weather::YesterdayHourlyForecastCacheStale};
const CacheMessages YesterdayDailyMessages{
    &LoggerExtensions::YesterdayDailyForecastCacheHit, LogEvents::Weather::YesterdayDailyForecastCacheHit,
    &LoggerExtensions::YesterdayDailyForecastCacheStale, LogEvents::Weather::YesterdayDailyForecastCacheStale};
const CacheMessages SunMoonMessages{&LoggerExtensions::SunriseSunsetCacheHit, LogEvents::Weather::SunriseSunsetCacheHit,
                                    &LoggerExtensions::SunriseSunsetCacheStale, LogEvents::Weather::SunriseSunsetCacheStale};

} // namespace

// Filled on the worker and then handed over whole to ApplyResults. An empty optional, or a null
// Current, means the cycle brought nothing for that set, which differs from a list that is present
// but empty.
struct WeatherBackgroundService::CycleResults {
    // The place the cycle fetched for. The location may change before the results are applied, so
    // ApplyResults compares this key with the newest one.
    QString Key;
    std::chrono::steady_clock::time_point Started;
    Stores::DetailedForecastPointPtr Current;
    std::optional<Stores::HourlyForecastList> Hourly;
    std::optional<Stores::DailyForecastList> Daily;
    std::optional<Stores::HourlyForecastList> YesterdayHourly;
    std::optional<Stores::DailyForecastList> YesterdayDaily;
    std::optional<Stores::AirQualityRecord> AirQuality;
    Stores::OptionalSunMoonPoint SunMoon;
    // The attempt number of a cycle that fetched something; 0 when no request brought a value.
    int Attempt = 0;
};

// The caches take copies of Clock, and _ownsRequestPool is settled while Workers still holds its
// pointer, because other initialisers move both away. Members are initialised in the order of
// their declaration, so a reordering there could pass on moved-from pointers.
WeatherBackgroundService::WeatherBackgroundService(std::shared_ptr<Stores::PreferencesStore> preferences,
                                                   std::shared_ptr<Stores::StatusStore> statusStore,
                                                   std::shared_ptr<Stores::WeatherDataStore> weatherDataStore,
                                                   std::shared_ptr<Platform::ILogger> logger, Dependencies dependencies)
    : _logger(Platform::NullLogger::OrNull(std::move(logger))),
      _preferences(std::move(preferences)),
      _statusStore(std::move(statusStore)),
      _weatherDataStore(std::move(weatherDataStore)),
      _sunMoonCacheService(QString::fromUtf8(Caching::SunMoonCacheService::DefaultFileName), _logger,
                           dependencies.CacheDirectory, dependencies.Clock),
      _yesterdayHourlyCacheService(QString::fromUtf8(Caching::YesterdayHourlyCacheService::DefaultFileName), _logger,
                                   dependencies.CacheDirectory, dependencies.Clock),
      _yesterdayDailyCacheService(QString::fromUtf8(Caching::YesterdayDailyCacheService::DefaultFileName), _logger,
                                  dependencies.CacheDirectory, dependencies.Clock),
      _providers(std::move(dependencies.Providers)),
      _dispatcher(std::move(dependencies.Dispatcher)),
      _clock(dependencies.Clock ? std::move(dependencies.Clock) : Platform::SystemClock::Instance()),
      _waiter(dependencies.Waiter ? std::move(dependencies.Waiter) : Platform::SystemWaiter::Instance()),
      _loop(_clock, _waiter),
      _uiThread(dependencies.UiThread),
      _disposeLimit(dependencies.DisposeLimit),
      _ownsRequestPool(!dependencies.Workers),
      // Its own: the seven requests of a cycle at once, and one left over by the cycle before.
      _requestPool(_ownsRequestPool ? std::make_shared<Platform::WorkerPool>(8) : std::move(dependencies.Workers))
{
    // Checked before subscribing, so a refused construction leaves no callback behind in the
    // preferences store.
    if (!_preferences || !_statusStore || !_weatherDataStore || !_providers)
        throw std::invalid_argument("The refresh service needs the three stores and the weather providers.");
    // The starting values are copied before the subscriptions exist, so the first cycle needs no
    // change notification to find its location.
    if (const auto &location = _preferences->CurrentLocation())
        _location = Location{location->Latitude(), location->Longitude()};
    _refreshInterval = _preferences->SelectedRefreshInterval();
    SetSubscriptions();
}

WeatherBackgroundService::~WeatherBackgroundService()
{
    // Nothing of the service runs any more (its threads hold it while they run), unless this
    // is one of them letting go last: never wait for oneself.
    _disposeLimit = std::chrono::milliseconds(0);
    Dispose();
}

// ---- Subscriptions -------------------------------------------------------------------------

void WeatherBackgroundService::SetSubscriptions()
{
    using Stores::PreferencesStore;
    // Both callbacks hold a bare this. They are registered under _subscriptionOwner so that
    // Dispose can remove them, and the destructor calls Dispose.
    _preferences->Subscribe(PreferencesStore::CurrentLocationProperty, [this](const QVariant &) { OnLocationChanged(); },
                            _subscriptionOwner);
    _preferences->Subscribe(PreferencesStore::SelectedRefreshIntervalProperty,
                            [this](const QVariant &) { OnRefreshIntervalChanged(); }, _subscriptionOwner);
}

void WeatherBackgroundService::OnLocationChanged()
{
    try {
        const auto &location = _preferences->CurrentLocation();
        {
            // The new location is stored before _locationCyclePending is set. RunCycle goes the
            // other way, clearing the flag and then reading the location, so a change is either
            // read by that cycle or leaves the flag set for another one.
            std::lock_guard lock(_preferencesMutex);
            _location = location ? std::optional(Location{location->Latitude(), location->Longitude()}) : std::nullopt;
        }
        LoggerExtensions::LocationChanged(*_logger, LogEvents::Weather::LocationChanged,
                                          location ? location->Latitude() : QString(),
                                          location ? location->Longitude() : QString());
        // The cycle runs on a worker: the code that changed the location does not wait for it.
        _locationCyclePending = true;
        // The job must own the service while it runs. No owner can be had when the service is
        // being destroyed or is not held by a shared_ptr, and then nothing is queued.
        auto self = weak_from_this().lock();
        if (!self || _disposed)
            return;
        Observe(_cyclePool.Run([self] {
            try {
                self->RunPendingLocationCycle();
            } catch (...) {
                // The outer handler covers the notification and the queueing; a failure inside the
                // job happens later on a pool thread and has to be caught here.
                LoggerExtensions::LocationChangeFailed(*self->_logger, LogEvents::Weather::LocationChanged,
                                                       LogException::From(std::current_exception()));
            }
        }));
    } catch (...) {
        LoggerExtensions::LocationChangeFailed(*_logger, LogEvents::Weather::LocationChanged,
                                               LogException::From(std::current_exception()));
    }
}

void WeatherBackgroundService::OnRefreshIntervalChanged()
{
    try {
        {
            // The interval is stored before the restart, because RunLoop reads it through
            // GetIntervalMinutes when it begins the next pass.
            std::lock_guard lock(_preferencesMutex);
            _refreshInterval = _preferences->SelectedRefreshInterval();
        }
        LoggerExtensions::RefreshIntervalChanged(*_logger, LogEvents::Weather::RefreshIntervalChanged);
        RestartLoop();
    } catch (...) {
        LoggerExtensions::IntervalChangeFailed(*_logger, LogEvents::Weather::RefreshIntervalChanged,
                                               LogException::From(std::current_exception()));
    }
}

void WeatherBackgroundService::RestartLoop()
{
    _loop.Restart();
}

double WeatherBackgroundService::GetIntervalMinutes() const
{
    // Called on the run thread while a preference change may be writing the field, hence the lock.
    // Without a chosen interval the default applies.
    std::lock_guard lock(_preferencesMutex);
    return _refreshInterval ? static_cast<double>(*_refreshInterval) : DefaultRefreshIntervalMinutes;
}

std::optional<WeatherBackgroundService::Location> WeatherBackgroundService::CurrentLocation() const
{
    // Returns a copy, so a cycle works with one latitude and longitude pair even if the location
    // changes meanwhile.
    std::lock_guard lock(_preferencesMutex);
    return _location;
}

// ---- Running -------------------------------------------------------------------------------

Task<void> WeatherBackgroundService::ExecuteAsync(CancellationToken stoppingToken)
{
    // Held until _runTask is set, so StopAsync and Dispose cannot find a started thread without
    // its task.
    std::lock_guard lock(_runMutex);
    if (_disposed || _runThread.joinable())
        throw std::logic_error("The refresh service runs once and not after its disposal.");
    TaskCompletionSource<void> done;
    // Either the caller's token or the service's own stop ends the run.
    const CancellationToken token = CancellationToken::Linked(stoppingToken, _stopping.Token());
    // The thread owns a reference to the service, so the object outlives the run even when Dispose
    // detaches the thread. The first cycle runs before the loop, so data does not wait for a full
    // interval.
    _runThread = std::thread([self = shared_from_this(), token, done]() mutable {
        try {
            self->RunCycle(token);
            self->RunLoop(token);
            done.SetResult();
        } catch (...) {
            done.SetException(std::current_exception());
        }
    });
    _runTask = done.GetTask();
    return _runTask;
}

Task<void> WeatherBackgroundService::StartAsync(CancellationToken)
{
    // The host's start token is not used: the run ends through _stopping. The start returns at
    // once, without waiting for the first cycle.
    ExecuteAsync(CancellationToken());
    return Task<void>::CompletedTask();
}

Task<void> WeatherBackgroundService::StopAsync(CancellationToken)
{
    // Cancelled before the lock is taken, so the run begins to wind down straight away. The method
    // itself does not block; the returned task completes when the run has ended.
    _stopping.Cancel();
    Task<void> run;
    {
        std::lock_guard lock(_runMutex);
        run = _runTask;
    }
    // The service was never started, so there is nothing to wait for.
    if (!run.IsValid())
        return Task<void>::CompletedTask();
    TaskCompletionSource<void> stopped;
    run.OnCompleted([run, stopped]() mutable {
        (void)run.Exception(); // a stop that cut the loop's back-off short is no failure of the host
        stopped.SetResult();
    });
    return stopped.GetTask();
}

// Queues a cycle and completes when that job has ended. If another cycle is running, RunCycle
// returns at once, so completion does not promise that new data was fetched. The outcome is found
// in the stores and the log, not in the task.
Task<void> WeatherBackgroundService::FetchAsync()
{
    TaskCompletionSource<void> done;
    if (_disposed) {
        done.SetResult();
        return done.GetTask();
    }
    // shared_from_this throws when no shared_ptr owns the service, so the object must have been
    // created as one.
    auto job = _cyclePool.Run([self = shared_from_this()] { self->RunCycle(self->_stopping.Token()); });
    job.OnCompleted([job, done]() mutable {
        (void)job.Exception(); // only a shutdown of the pool ends a job early
        done.SetResult();
    });
    return done.GetTask();
}

Task<void> WeatherBackgroundService::TriggerRefreshAsync()
{
    return FetchAsync();
}

void WeatherBackgroundService::Dispose()
{
    // The exchange lets one caller through, even when several threads dispose at the same time. It
    // also comes first, so that new runs and fetches are refused from here on.
    if (_disposed.exchange(true))
        return;
    using Stores::PreferencesStore;
    // Subscriptions go before the cancellation, so a preference change does not queue work for a
    // service that is shutting down.
    _preferences->ClearSubscriptions(PreferencesStore::CurrentLocationProperty, _subscriptionOwner);
    _preferences->ClearSubscriptions(PreferencesStore::SelectedRefreshIntervalProperty, _subscriptionOwner);
    _stopping.Cancel();
    {
        std::lock_guard lock(_runMutex);
        if (_runThread.joinable()) {
            // A thread cannot join itself, and a run that exceeds the limit must not hold up the
            // exit; in both cases the thread is detached. It has to be one or the other, because
            // destroying a joinable std::thread terminates the program.
            if (_runThread.get_id() != std::this_thread::get_id() && _runTask.WaitFor(_disposeLimit))
                _runThread.join();
            else
                _runThread.detach();
        }
        if (_runTask.IsValid() && _runTask.IsCompleted())
            (void)_runTask.Exception();
    }
    _cyclePool.Shutdown(_disposeLimit);
    if (_ownsRequestPool)
        _requestPool->Shutdown(std::chrono::milliseconds(0)); // abandoned requests end on their own
}

// ---- Timer loop ----------------------------------------------------------------------------

void WeatherBackgroundService::RunLoop(const CancellationToken &stoppingToken)
{
    while (!stoppingToken.IsCancellationRequested()) {
        // Made anew for each pass: a restart ends the present pass, while the stop ends any pass.
        // After a restart the next turn also reads the new interval.
        const CancellationToken pass = CancellationToken::Linked(stoppingToken, _loop.PassToken());
        try {
            _loop.RunPass(GetIntervalMinutes(), pass, [&] {
                // After failures a tick first waits out the back-off. The wait observes the pass
                // token, so a changed interval or a stop cuts it short and leaves the pass through
                // Cancelled.
                if (_consecutiveErrors > 0) {
                    const double backoff = _backoffSeconds;
                    LoggerExtensions::Backoff(*_logger, LogEvents::Weather::Backoff, backoff,
                                              static_cast<double>(_consecutiveErrors.load()));
                    if (_loop.Wait(backoff, pass))
                        throw PeriodicLoop::Cancelled{};
                }
                // Takes the stop token, not the pass token, so a changed interval does not cancel
                // requests already in flight.
                RunCycle(stoppingToken);
            });
        } catch (const PeriodicLoop::Cancelled &) {
            // Cancelled alone does not tell a restart from a stop; the stop token does. A restart
            // begins a new pass, a stop ends the loop.
            if (!stoppingToken.IsCancellationRequested()) {
                LoggerExtensions::LoopRestarting(*_logger, LogEvents::Weather::LoopRestarting);
                continue;
            }
            LoggerExtensions::LoopStopped(*_logger, LogEvents::Weather::LoopStopped);
            return;
        } catch (...) {
            // The loop's own back-off observes only the stop, and leaves the cycles' one alone.
            LoggerExtensions::CriticalLoopError(*_logger, LogEvents::Weather::CriticalLoopError,
                                                LogException::From(std::current_exception()));
            const int n = ++_consecutiveErrors;
            const double backoff = PeriodicLoop::BackoffSeconds(n);
            LoggerExtensions::Backoff(*_logger, LogEvents::Weather::Backoff, backoff, static_cast<double>(n));
            // A stop during this wait leaves by exception. ExecuteAsync stores it in the run's
            // task, and StopAsync still completes normally.
            if (_loop.Wait(backoff, stoppingToken))
                throw Platform::OperationCanceledException();
        }
    }
    // The stop came during a cycle (the start's own, or a tick's).
    LoggerExtensions::LoopStopped(*_logger, LogEvents::Weather::LoopStopped);
}

// ---- One cycle -----------------------------------------------------------------------------

void WeatherBackgroundService::RunPendingLocationCycle()
{
    // Several quick location changes can queue several jobs. The first cycle to start clears the
    // flag, and the remaining jobs find nothing to do.
    if (_locationCyclePending)
        RunCycle(_stopping.Token());
}

void WeatherBackgroundService::Post(std::function<void()> work) const
{
    // Without a dispatcher the work runs at once on the calling thread, so the stores are then
    // written from the worker.
    if (_dispatcher)
        _dispatcher->Post(std::move(work));
    else
        work();
}

// A stop cancels the cycle's requests in flight; no cycle starts after it.
void WeatherBackgroundService::RunCycle(const CancellationToken &stopping)
{
    if (stopping.IsCancellationRequested())
        return;
    // Does not wait for a running cycle: a tick or manual refresh that comes too early is logged
    // and dropped. A location change is not lost, because its flag stays set and is looked at
    // after the release below.
    if (!_updateLock.try_acquire()) {
        LoggerExtensions::FetchInProgress(*_logger, LogEvents::Weather::FetchInProgress);
        return;
    }
    // This cycle reads the newest location, so an earlier change needs no cycle of its own.
    _locationCyclePending = false;
    try {
        Post([store = _statusStore] { store->SetIsLoading(true); });
        // Elapsed time comes from the monotonic clock: fractional, and immune to clock changes.
        const auto start = std::chrono::steady_clock::now();
        try {
            RunCycleSteps(start, stopping);
        } catch (...) {
            // Catching here, inside the outer try, lets the loading state be switched off after a
            // failed cycle as after a good one.
            CountFailure(std::current_exception());
        }
        Post([store = _statusStore] { store->SetIsLoading(false); });
    } catch (...) {
        // Only posting can fail here; the cycle has nothing left to undo.
    }
    // Released before the flag is tested. In the other order, a change arriving between the two
    // could fail to get the lock after the test had already missed it, and its cycle would be
    // lost.
    _updateLock.release();
    // A location that changed while this cycle ran gets its cycle now.
    if (_locationCyclePending && !_disposed) {
        // Queued as a new job instead of called directly, so this cycle's caller returns and
        // cycles do not nest.
        if (auto self = weak_from_this().lock())
            Observe(_cyclePool.Run([self] { self->RunPendingLocationCycle(); }));
    }
}

void WeatherBackgroundService::RunCycleSteps(std::chrono::steady_clock::time_point started,
                                             const CancellationToken &stopping)
{
    const auto location = CurrentLocation();
    // Having no location is not a failure: the error count and back-off stay as they are.
    if (!location) {
        LoggerExtensions::NoLocation(*_logger, LogEvents::Weather::NoLocation);
        return;
    }
    using Token = CancellationToken;
    const QString latitude = location->Latitude;
    const QString longitude = location->Longitude;
    const QString key = location->Key();
    const QDate today = _clock->LocalNow().date();
    // Local copies let the request lambdas hold the providers and logger themselves. A request
    // that overruns the limit can still be running after this method has returned.
    const auto providers = _providers;
    const auto logger = _logger;

    CycleRequests requests(*_requestPool, _uiThread, stopping);
    auto current = requests.Start([=](const Token &token) -> std::optional<Stores::DetailedForecastPointPtr> {
        auto point = providers->BuildCurrentForecast(latitude, longitude, logger, token);
        // A null point is turned into an empty optional, so it is not mistaken for a value when
        // the outcomes are read.
        return point ? std::optional(std::move(point)) : std::nullopt;
    });
    auto hourly = requests.Start([=](const Token &token) {
        return providers->BuildHourlyForecast(latitude, longitude, logger, token);
    });
    auto daily = requests.Start([=](const Token &token) {
        return providers->BuildDailyForecast(latitude, longitude, ForecastDays, logger, token);
    });
    auto airQuality = requests.Start([=](const Token &token) {
        return providers->BuildAirQualityPoint(latitude, longitude, logger, token);
    });
    // The three sets with a cache go through LoadOrRequest, keyed by place. Its result carries a
    // Request, read with the others below, and a Resolve that gives the value to use.
    auto yesterdayHourly = LoadOrRequest(
        _yesterdayHourlyCacheService, YesterdayHourlyMessages, key, *_logger, requests, _uiThread,
        [=, date = DateText(today.addDays(-1))](const Token &token) {
            return providers->BuildYesterdayHourlyForecast(latitude, longitude, date, logger, token);
        });
    // The range covers three days: on the 10th of a month it runs from the 7th to the 9th.
    auto yesterdayDaily = LoadOrRequest(
        _yesterdayDailyCacheService, YesterdayDailyMessages, key, *_logger, requests, _uiThread,
        [=, from = DateText(today.addDays(-3)), to = DateText(today.addDays(-1))](const Token &token) {
            return providers->BuildYesterdayDailyForecast(latitude, longitude, from, to, logger, token);
        });
    auto sunMoon = LoadOrRequest(_sunMoonCacheService, SunMoonMessages, key, *_logger, requests, _uiThread,
                                 [=](const Token &token) {
                                     return providers->BuildSunMoonPoint(latitude, longitude, logger, token);
                                 });

    // The requests share one time limit.
    switch (requests.WaitAll(*_waiter, RequestGroupLimit, std::chrono::seconds(FetchTimeoutSeconds))) {
    case CycleRequests::Ending::Stopped:
        return; // the host stops: the cancelled requests give nothing to apply or to count
    case CycleRequests::Ending::TimedOut:
        // Values that did arrive are given up too: the exception goes to RunCycle, which counts a
        // failure, and nothing is applied.
        throw FetchTimeoutError();
    case CycleRequests::Ending::Finished:
        break;
    }

    CycleResults results;
    results.Key = key;
    results.Started = started;
    OutcomeReader read;
    auto currentValue = read(current);
    results.Hourly = read(hourly);
    results.Daily = read(daily);
    auto freshYesterdayHourly = read(yesterdayHourly.Request);
    auto freshYesterdayDaily = read(yesterdayDaily.Request);
    results.AirQuality = read(airQuality);
    auto freshSunMoon = read(sunMoon.Request);
    // Comes after the outcomes are read and before anything is resolved, so an error thrown here
    // leaves the stores as they were.
    read.ThrowFirstError();
    results.Current = currentValue ? *currentValue : nullptr;
    // Saved here on the worker, not on the UI thread.
    results.YesterdayHourly = yesterdayHourly.Resolve(std::move(freshYesterdayHourly), key);
    results.YesterdayDaily = yesterdayDaily.Resolve(std::move(freshYesterdayDaily), key);
    results.SunMoon = sunMoon.Resolve(std::move(freshSunMoon), key);

    // The count is settled here, before the cycle ends, so the loop's next wait already sees it.
    if (read.AnyValue()) {
        // After two failures in a row the count is 2, so this success is attempt 3. The exchange
        // reads and clears the count in one step.
        results.Attempt = _consecutiveErrors.exchange(0) + 1;
        _backoffSeconds = 0;
    } else {
        CountFailure(std::make_exception_ptr(Platform::HttpFailure(
            Platform::HttpFailureKind::RequestFailed, QStringLiteral("No web request of the cycle yielded a value."))));
    }
    // Posted even when no request brought a value, with Attempt still 0, so that sets resolved
    // from a cache can be shown. The captured owner keeps the service alive until the dispatcher
    // gets to the work.
    Post([self = shared_from_this(), results = std::move(results)] { self->ApplyResults(results); });
}

// On the UI thread.
void WeatherBackgroundService::ApplyResults(const CycleResults &results)
{
    auto &store = *_weatherDataStore;
    // Data of another place than the one shown (the location changed meanwhile, or these are
    // the first data of a new one) replace every set they do not bring with none or empty.
    const auto location = CurrentLocation();
    // If A is shown and the results are for B, a set that B lacks is emptied, so A's data does not
    // stay under B's name. If B was already shown and is still chosen, the older set is kept.
    const bool otherPlace = !location || location->Key() != results.Key || (_shownKey && *_shownKey != results.Key);

    if (results.Current)
        store.SetCurrentForecast(results.Current);
    else if (otherPlace)
        store.SetCurrentForecast(nullptr);
    if (results.Hourly || otherPlace)
        store.SetHourlyForecast(results.Hourly.value_or(Stores::HourlyForecastList{}));
    if (results.Daily || otherPlace)
        store.SetDailyForecast(results.Daily.value_or(Stores::DailyForecastList{}));
    if (results.YesterdayHourly || otherPlace)
        store.SetYesterdayHourlyForecast(results.YesterdayHourly.value_or(Stores::HourlyForecastList{}));
    if (results.YesterdayDaily || otherPlace)
        store.SetYesterdayDailyForecast(results.YesterdayDaily.value_or(Stores::DailyForecastList{}));
    if (results.AirQuality || otherPlace)
        store.SetAirQualityPoint(results.AirQuality.value_or(Stores::AirQualityRecord{}));
    if (results.SunMoon || otherPlace)
        store.SetSunMoonPoint(results.SunMoon);
    // Validity and message follow this cycle alone, while the point itself may be an older one
    // kept for the same place.
    store.SetIsSunMoonPointValid(results.SunMoon.has_value());
    store.SetSunMoonStatusMessage(results.SunMoon ? QStringLiteral("") : SunMoonDataUnavailable);
    // Set after the comparison above, which needs the key of the data shown before.
    _shownKey = results.Key;

    // A cycle in which no request brought anything is a failure: no update time, no success line.
    if (results.Attempt == 0)
        return;
    _statusStore->SetLastUpdated(_clock->LocalNow());
    // Measured here, so the time includes the wait for the dispatcher as well as the requests.
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - results.Started).count();
    LoggerExtensions::FetchCompleted(*_logger, LogEvents::Weather::FetchCompleted, elapsedMs, results.Attempt);
}

void WeatherBackgroundService::CountFailure(const std::exception_ptr &error)
{
    try {
        // Rethrown to sort the failure by type. The limit, a cancelled operation and a cancelled
        // HTTP request are logged as timeouts, other HTTP failures as network errors, and the rest
        // as unexpected.
        std::rethrow_exception(error);
    } catch (const FetchTimeoutError &e) {
        LoggerExtensions::Timeout(*_logger, LogEvents::Weather::Timeout, LogException::From(e), FetchTimeoutSeconds);
    } catch (const Platform::OperationCanceledException &e) {
        LoggerExtensions::Timeout(*_logger, LogEvents::Weather::Timeout, LogException::From(e), FetchTimeoutSeconds);
    } catch (const Platform::HttpFailure &e) {
        if (e.IsCancellation())
            LoggerExtensions::Timeout(*_logger, LogEvents::Weather::Timeout, LogException::From(e), FetchTimeoutSeconds);
        else
            LoggerExtensions::NetworkError(*_logger, LogEvents::Weather::NetworkError, LogException::From(e));
    } catch (...) {
        LoggerExtensions::UnexpectedError(*_logger, LogEvents::Weather::UnexpectedError,
                                          LogException::From(std::current_exception()));
    }
    // Raised before UpdateBackoff reads it, so the first failure gives the back-off for 1, not for
    // 0.
    ++_consecutiveErrors;
    UpdateBackoff();
}

void WeatherBackgroundService::UpdateBackoff()
{
    const int n = _consecutiveErrors;
    // Kept in a field because the run loop waits it out before its next cycle, whichever thread
    // the failed cycle ran on.
    _backoffSeconds = PeriodicLoop::BackoffSeconds(n);
    LoggerExtensions::Backoff(*_logger, LogEvents::Weather::Backoff, _backoffSeconds.load(), static_cast<double>(n));
}

} // namespace Corvanel::Weather::Services
