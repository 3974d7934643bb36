// SPDX-License-Identifier: MIT
#include "RefreshFixture.h"

#include "app/Logging/LogEvents.h"
#include "app/ViewModels/RefreshFetch.h"

#include "platform/Http/HttpFailure.h"
#include "platform/Threading/OperationCanceledException.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace RefreshTests {
namespace {

using Weather::Logging::LogEvents;
using Weather::Models::Implementation::Geocoding::AddressLocationModel;

// Runs whole refresh cycles of the background service against scripted providers, with a clock and
// a UI queue that the test moves by hand. A typical test sets the provider modes, starts the
// service, lets a cycle run and then compares the stores, the logged events, the provider call
// counts and the cache files. Results reach the stores through the dispatcher, so a test that
// calls FetchAsync itself has to run the queued work before it reads them. To look at a cycle
// midway, a test blocks one provider, waits until the requests have arrived, acts, and then
// releases it.
const QString DefaultLatitude = QStringLiteral("39.4301");

// A file that is missing or cannot be opened reads as empty bytes, so a search for text in it
// simply fails the expectation.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Coordinates stay text from here on, and the same characters come back in the cache's location
// entry, as in "51.5,-0.12".
std::shared_ptr<AddressLocationModel> Place(const char *latitude, const char *longitude)
{
    auto place = std::make_shared<AddressLocationModel>();
    place->SetLatitude(QString::fromUtf8(latitude));
    place->SetLongitude(QString::fromUtf8(longitude));
    return place;
}

class RefreshCycle : public RefreshFixture {
protected:
    QString CacheFile(const char *name) const { return QDir(temp.filePath(QStringLiteral("cache"))).filePath(QString::fromUtf8(name)); }

    // Records property names in the order the UI thread saw them change.
    void WatchStores()
    {
        // The loading flag changes twice in a cycle, so its value is recorded with its name. With
        // no context object, the lambda runs directly in the thread that emits, and it captures
        // the fixture, so signals may only come while the fixture is alive.
        QObject::connect(status.get(), &StatusStore::PropertyChanged, [this](QObject *, const QString &name) {
            changes.push_back(name == QStringLiteral("IsLoading")
                                  ? QString::fromUtf8(status->IsLoading() ? "IsLoading=true" : "IsLoading=false")
                                  : name);
        });
        QObject::connect(data.get(), &WeatherDataStore::PropertyChanged,
                         [this](QObject *, const QString &name) { changes.push_back(name); });
    }

    // Both stores append to this one list, which makes the order across them visible. It stays
    // empty until WatchStores is called.
    std::vector<QString> changes;
};

TEST_F(RefreshCycle, CompletedCycleFillsTheStoresInOrderAndSavesTheSlowSets)
{
    Start();
    WatchStores();
    const QDateTime before = status->LastUpdated();
    // Without this step the new update time could equal `before`, and the inequality below would
    // prove nothing.
    clock->Advance(std::chrono::minutes(1));
    Fetch();

    // Comparing the whole list checks the order and also that nothing else changed: the loading
    // flag encloses the cycle, and the update time comes after the data.
    EXPECT_EQ(changes, (std::vector<QString>{"IsLoading=true", "CurrentForecast", "HourlyForecast", "DailyForecast",
                                             "YesterdayHourlyForecast", "YesterdayDailyForecast", "AirQualityPoint",
                                             "SunMoonPoint", "IsSunMoonPointValid", "SunMoonStatusMessage", "LastUpdated",
                                             "IsLoading=false"}));
    ASSERT_TRUE(data->CurrentForecast());
    EXPECT_EQ(data->CurrentForecast()->DateValue(), DefaultLatitude);
    // Providers make these objects in the thread that calls them, and Qt lets an object be moved
    // only from the thread it currently belongs to, so the move has to happen before the
    // hand-over.
    EXPECT_EQ(data->CurrentForecast()->thread(), QThread::currentThread()) << "records move to the UI thread";
    ASSERT_EQ(data->YesterdayDailyForecast().size(), 1u);
    EXPECT_EQ(data->YesterdayDailyForecast()[0]->thread(), QThread::currentThread());
    EXPECT_TRUE(data->IsSunMoonPointValid());
    EXPECT_EQ(data->SunMoonStatusMessage(), QStringLiteral(""));
    EXPECT_EQ(status->LastUpdated(), clock->LocalNow());
    EXPECT_NE(status->LastUpdated(), before);

    const auto args = providers->LastArguments();
    EXPECT_EQ(args.Latitude, DefaultLatitude);
    EXPECT_EQ(args.Longitude, QStringLiteral("-77.80416"));
    EXPECT_EQ(args.Days, 14);
    // The daily range ends on the same day as the hourly date and covers three days, 2 to 4 March,
    // both ends included.
    EXPECT_EQ(args.Date, QStringLiteral("2024-03-04"));
    EXPECT_EQ(args.StartDate, QStringLiteral("2024-03-02"));
    EXPECT_EQ(args.EndDate, QStringLiteral("2024-03-04"));

    for (int id : {LogEvents::Weather::SunriseSunsetCacheStale, LogEvents::Weather::YesterdayHourlyForecastCacheStale,
                   LogEvents::Weather::YesterdayDailyForecastCacheStale})
        EXPECT_EQ(Count(id), 1u) << id;
    const auto completed = WithId(LogEvents::Weather::FetchCompleted);
    ASSERT_EQ(completed.size(), 1u);
    // The attempt is the number of failures in a row plus one, hence 1 in a cycle with no failure
    // before it.
    EXPECT_EQ(completed[0].Args[1].AsInteger(), 1) << "attempt";
    // Elapsed time in fractional milliseconds (a whole number only by a one-in-a-million chance).
    const double elapsedMs = completed[0].Args[0].AsDouble();
    EXPECT_GT(elapsedMs, 0.0);
    EXPECT_NE(elapsedMs, std::floor(elapsedMs));
    for (const char *name : {"sunrisesunset_cache.json", "yesterday_hourly_forecast_cache.json",
                             "yesterday_daily_forecast_cache.json"})
        EXPECT_TRUE(ReadFile(CacheFile(name)).contains("\"location\":\"39.4301,-77.80416\"")) << name;
}

TEST_F(RefreshCycle, SlowSetsComeFromTodaysCachesWithoutRewritingThem)
{
    Start();
    Fetch();
    const QByteArray sun = ReadFile(CacheFile("sunrisesunset_cache.json"));
    const QByteArray hourly = ReadFile(CacheFile("yesterday_hourly_forecast_cache.json"));
    Fetch();

    // Both cycles ask for current conditions, giving 2, while the slow sets stay at the 1 call
    // made by the first cycle.
    EXPECT_EQ(providers->Calls(DataSet::Current), 2);
    EXPECT_EQ(providers->Calls(DataSet::YesterdayHourly), 1);
    EXPECT_EQ(providers->Calls(DataSet::YesterdayDaily), 1);
    EXPECT_EQ(providers->Calls(DataSet::SunMoon), 1);
    // The first cycle had to ask the providers, so the single hit for each set belongs to the
    // second.
    for (int id : {LogEvents::Weather::SunriseSunsetCacheHit, LogEvents::Weather::YesterdayHourlyForecastCacheHit,
                   LogEvents::Weather::YesterdayDailyForecastCacheHit})
        EXPECT_EQ(Count(id), 1u) << id;
    EXPECT_EQ(ReadFile(CacheFile("sunrisesunset_cache.json")), sun);
    EXPECT_EQ(ReadFile(CacheFile("yesterday_hourly_forecast_cache.json")), hourly);
    ASSERT_TRUE(data->SunMoonPoint());
    EXPECT_EQ(data->SunMoonPoint()->Sunrise(), DefaultLatitude);
    ASSERT_EQ(data->YesterdayHourlyForecast().size(), 1u);
    // Records restored from a cache file need the same move to the UI thread as fetched ones.
    EXPECT_EQ(data->YesterdayHourlyForecast()[0]->thread(), QThread::currentThread());

    // The next local day asks again.
    clock->Advance(std::chrono::hours(24));
    Fetch();
    EXPECT_EQ(providers->Calls(DataSet::SunMoon), 2);
}

// The cycle waits for its requests off the shared pool, so a single thread there serves them all;
// disposing of the service leaves the program's pool working for everyone else.
TEST_F(RefreshCycle, RequestsShareTheProgramsPoolWhichTheCycleNeverHoldsNorShutsDown)
{
    // With a single thread, a cycle that occupied it while waiting for its own requests would keep
    // them from ever starting, and the fetch could not complete.
    workers = std::make_shared<Platform::WorkerPool>(1);
    Start();
    Fetch();
    ASSERT_TRUE(data->CurrentForecast());
    EXPECT_TRUE(data->IsSunMoonPointValid());
    EXPECT_EQ(Count(LogEvents::Weather::FetchCompleted), 1u);
    service->Dispose();
    // The answer comes from the same one-thread pool, so it also shows that no request is still
    // holding that thread.
    EXPECT_EQ(workers->Run([] { return 7; }).Get(), 7);
}

TEST_F(RefreshCycle, WithoutALocationOnlyTheLoadingFlagBlinks)
{
    preferences->SetCurrentLocation(nullptr);
    Start();
    WatchStores();
    Fetch();
    EXPECT_EQ(changes, (std::vector<QString>{"IsLoading=true", "IsLoading=false"}));
    EXPECT_EQ(Count(LogEvents::Weather::NoLocation), 1u);
    // The missing place is noticed before any provider is called, and it does not count as a
    // failure below.
    EXPECT_EQ(providers->Entered(), 0);
    EXPECT_EQ(service->ConsecutiveErrors(), 0);
}

TEST_F(RefreshCycle, ACycleAskedForWhileAnotherRunsIsSkipped)
{
    providers->Set(DataSet::Current, Mode::BlockUntilReleased);
    Start();
    auto first = service->FetchAsync();
    // Seven is one request per data set. Once all have entered, the first cycle is certainly under
    // way and stays open on the blocked one.
    ASSERT_TRUE(WaitUntil([&] { return providers->Entered() == 7; }));
    // The second call must finish while the first is still blocked, so it returns early and does
    // not wait for its turn.
    ASSERT_TRUE(service->FetchAsync().WaitFor(std::chrono::seconds(10)));
    EXPECT_EQ(Count(LogEvents::Weather::FetchInProgress), 1u);
    providers->Release();
    ASSERT_TRUE(first.WaitFor(std::chrono::seconds(10)));
    dispatcher->RunPending();
    // Still one call after the release: the skipped cycle was dropped, not postponed, unlike the
    // one that a change of location asks for.
    EXPECT_EQ(providers->Calls(DataSet::Current), 1);
    EXPECT_EQ(Count(LogEvents::Weather::FetchCompleted), 1u);
}

// At start-up the first window shows the dashboard while the first cycle runs, or once it has
// ended but its results still wait for the busy UI thread: that showing fetches nothing.
TEST_F(RefreshCycle, APageShownWhileTheFirstCycleRunsOrHandsOverItsResultsStartsNoSecondCycle)
{
    providers->Set(DataSet::Current, Mode::BlockUntilReleased);
    Start();
    int pageFetches = 0;
    const auto show = [&] {
        // The callback both counts and really fetches, so an unwanted fetch would show in
        // `pageFetches` and also as a skipped cycle in the log.
        Weather::ViewModels::FetchWhenShownWithoutData(data, status, dispatcher, [&] {
            ++pageFetches;
            return service->FetchAsync();
        });
    };
    auto first = service->FetchAsync();
    ASSERT_TRUE(WaitUntil([&] { return providers->Entered() == 7; }));
    show(); // while the cycle runs
    dispatcher->RunPending();
    EXPECT_EQ(pageFetches, 0);

    providers->Release();
    // Waits for the cycle but leaves the queue alone, so the store is still empty when the page is
    // shown again.
    ASSERT_TRUE(first.WaitFor(std::chrono::seconds(10)));
    show(); // the cycle has ended, its results are queued
    // Runs the waiting results together with anything that showing the page has queued.
    dispatcher->RunPending();
    EXPECT_EQ(pageFetches, 0);
    EXPECT_NE(data->CurrentForecast(), nullptr);
    EXPECT_EQ(providers->Calls(DataSet::Current), 1);
    EXPECT_EQ(Count(LogEvents::Weather::FetchInProgress), 0u) << "nothing skipped, nothing to warn of";
}

TEST_F(RefreshCycle, TheThirtySecondLimitFailsTheCycleAndLeavesTheStores)
{
    providers->Set(DataSet::Current, Mode::BlockUntilReleased); // ignores its cancellation
    providers->Set(DataSet::SunMoon, Mode::BlockUntilCancelled);
    Start();
    const QDateTime lastUpdated = status->LastUpdated();
    auto cycle = service->FetchAsync();
    // The two steps add up to the limit of the whole cycle, 10 + 20 = 30 seconds. Stopping at 10
    // first lets the shorter limit act on its own.
    AdvanceWhenWaiting(std::chrono::seconds(10)); // the groups' limits: sun and moon gives up
    AdvanceWhenWaiting(std::chrono::seconds(20));
    // Current conditions are still blocked, as nothing here calls Release, so the cycle has to end
    // without waiting for that request.
    ASSERT_TRUE(cycle.WaitFor(std::chrono::seconds(10)));
    dispatcher->RunPending();

    const auto timeouts = WithId(LogEvents::Weather::Timeout);
    ASSERT_EQ(timeouts.size(), 1u);
    // The last argument of the timeout event is the limit in seconds.
    EXPECT_EQ(timeouts[0].Args.back().AsInteger(), 30);
    EXPECT_TRUE(timeouts[0].Exception.has_value());
    EXPECT_EQ(service->ConsecutiveErrors(), 1);
    EXPECT_EQ(service->BackoffSeconds(), 30);
    EXPECT_FALSE(data->CurrentForecast());
    EXPECT_TRUE(data->HourlyForecast().empty()) << "results of a failed cycle are not used";
    EXPECT_EQ(status->LastUpdated(), lastUpdated);
    EXPECT_FALSE(status->IsLoading());
    EXPECT_EQ(Count(LogEvents::Weather::FetchCompleted), 0u);
}

TEST_F(RefreshCycle, FailuresInARowBackOffThirtySixtyThenAHundredAndTwenty)
{
    providers->Set(DataSet::Daily, Mode::Throw, std::make_exception_ptr(std::runtime_error("mapping failed")));
    Start();
    // The wait doubles from 30 to 60 to 120 seconds. The fourth failure shows the ceiling, since
    // another doubling would give 240.
    for (double expected : {30.0, 60.0, 120.0, 120.0}) {
        Fetch();
        EXPECT_EQ(service->BackoffSeconds(), expected);
        const auto backoffs = WithId(LogEvents::Weather::Backoff);
        ASSERT_FALSE(backoffs.empty());
        EXPECT_EQ(backoffs.back().Args[0].AsDouble(), expected);
        EXPECT_EQ(backoffs.back().Args[1].AsDouble(), static_cast<double>(service->ConsecutiveErrors()));
    }
    EXPECT_EQ(Count(LogEvents::Weather::UnexpectedError), 4u);
    EXPECT_FALSE(data->CurrentForecast()) << "a failed cycle writes nothing";

    providers->Set(DataSet::Daily, Mode::Value);
    Fetch();
    const auto completed = WithId(LogEvents::Weather::FetchCompleted);
    ASSERT_EQ(completed.size(), 1u);
    // Four failed cycles came before this one, so it is attempt 5; its success then sets the
    // failure count and the wait back to zero.
    EXPECT_EQ(completed[0].Args[1].AsInteger(), 5) << "attempt n + 1";
    EXPECT_EQ(service->ConsecutiveErrors(), 0);
    EXPECT_EQ(service->BackoffSeconds(), 0);
}

TEST_F(RefreshCycle, FailuresAreClassifiedByKind)
{
    using Platform::HttpFailure;
    using Platform::HttpFailureKind;
    // A cancellation that reaches the cycle from a provider is expected under the same event as a
    // request that timed out; an exception of no known kind is an unexpected error.
    const struct {
        std::exception_ptr Error;
        int Id;
    } cases[] = {
        {std::make_exception_ptr(HttpFailure(HttpFailureKind::RequestFailed, QStringLiteral("refused"))), LogEvents::Weather::NetworkError},
        {std::make_exception_ptr(HttpFailure(HttpFailureKind::TimedOut, QStringLiteral("slow"))), LogEvents::Weather::Timeout},
        {std::make_exception_ptr(Platform::OperationCanceledException()), LogEvents::Weather::Timeout},
        {std::make_exception_ptr(std::logic_error("bug")), LogEvents::Weather::UnexpectedError},
    };
    Start();
    for (const auto &c : cases) {
        // Cleared each time round so that the counts below concern one cycle only.
        logger->Clear();
        // The first failure in list order counts: current conditions before air quality.
        providers->Set(DataSet::AirQuality, Mode::Throw, std::make_exception_ptr(std::runtime_error("later")));
        // Both sets fail in the same cycle. In the first three cases, picking the air quality
        // failure would log UnexpectedError in place of the expected event; in the last, both
        // failures are of that kind.
        providers->Set(DataSet::Current, Mode::Throw, c.Error);
        Fetch();
        EXPECT_EQ(Count(c.Id), 1u) << c.Id;
        // The three counts add up to one, so a cycle with two failures is still reported once and
        // under a single kind.
        EXPECT_EQ(Count(LogEvents::Weather::UnexpectedError) + Count(LogEvents::Weather::NetworkError)
                      + Count(LogEvents::Weather::Timeout),
                  1u);
    }
}

TEST_F(RefreshCycle, ACycleWhereEveryRequestYieldsNothingIsANetworkFailureThatKeepsTheData)
{
    Start();
    Fetch();
    const QDateTime lastUpdated = status->LastUpdated();
    // A copy of the list of shared pointers, so the later comparison asks for the very same record
    // objects and not just equal contents.
    const auto hourly = data->HourlyForecast();
    for (int set = 0; set < static_cast<int>(DataSet::Count); ++set)
        providers->Set(static_cast<DataSet>(set), Mode::Nothing);
    // On the same day the slow sets would be answered from their caches and would not reach the
    // providers' Nothing at all.
    clock->Advance(std::chrono::hours(24)); // the caches are stale now
    Fetch();

    EXPECT_EQ(data->HourlyForecast(), hourly) << "the store keeps its earlier values";
    EXPECT_EQ(data->CurrentForecast()->DateValue(), DefaultLatitude);
    // The flag and the message report the failure while the point itself stays, so a reader must
    // check the flag before relying on the point.
    EXPECT_FALSE(data->IsSunMoonPointValid());
    EXPECT_EQ(data->SunMoonStatusMessage(), QStringLiteral("This data is currently unavailable."));
    ASSERT_TRUE(data->SunMoonPoint()) << "unchanged";
    EXPECT_EQ(status->LastUpdated(), lastUpdated) << "no request brought anything";
    EXPECT_EQ(Count(LogEvents::Weather::FetchCompleted), 1u) << "no success line for the empty cycle";
    const auto failures = WithId(LogEvents::Weather::NetworkError);
    ASSERT_EQ(failures.size(), 1u);
    // No provider threw anything; the cycle supplies an exception of its own when all the requests
    // come back without a value.
    EXPECT_TRUE(failures[0].Exception.has_value());
    EXPECT_EQ(service->ConsecutiveErrors(), 1);
    EXPECT_EQ(service->BackoffSeconds(), 30);

    // One request that brings a value is a fetch; a value from today's cache alone is not.
    providers->Set(DataSet::YesterdayHourly, Mode::Value);
    // Only yesterday's hours bring a value here, and that is enough for a success: the completed
    // count goes from 1 to 2 and the failures in a row return to 0.
    Fetch();
    EXPECT_EQ(Count(LogEvents::Weather::FetchCompleted), 2u);
    EXPECT_EQ(service->ConsecutiveErrors(), 0);
    // The hours just fetched now come from the cache and nothing else yields a value, so this is
    // the second network failure in total but the first in a row.
    Fetch();
    EXPECT_EQ(Count(LogEvents::Weather::YesterdayHourlyForecastCacheHit), 1u);
    EXPECT_EQ(Count(LogEvents::Weather::NetworkError), 2u);
    EXPECT_EQ(service->ConsecutiveErrors(), 1);
}

TEST_F(RefreshCycle, EmptyResultsAreShownButNotCached)
{
    providers->Set(DataSet::YesterdayHourly, Mode::EmptyList);
    providers->Set(DataSet::YesterdayDaily, Mode::Nothing);
    Start();
    Fetch();
    EXPECT_TRUE(data->YesterdayHourlyForecast().empty());
    // An empty list and no answer at all are alike for the cache: neither leaves a file that would
    // stop the next cycle from asking.
    EXPECT_FALSE(QFile::exists(CacheFile("yesterday_hourly_forecast_cache.json")));
    EXPECT_FALSE(QFile::exists(CacheFile("yesterday_daily_forecast_cache.json")));
    // Shows that saving did take place in this cycle, so the two absent files are the result of a
    // choice.
    EXPECT_TRUE(QFile::exists(CacheFile("sunrisesunset_cache.json")));
    Fetch();
    EXPECT_EQ(providers->Calls(DataSet::YesterdayHourly), 2) << "asked again: nothing was cached";
}

TEST_F(RefreshCycle, ALocationChangeRunsACycleOnAWorkerForTheNewPlace)
{
    Start();
    // Setting the place is what starts the cycle; the test makes no fetch call of its own.
    preferences->SetCurrentLocation(Place("51.5", "-0.12"));
    const auto changed = WithId(LogEvents::Weather::LocationChanged);
    // Checked without waiting, so the event has to be logged by the time the setter returns.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Args[0].AsString(), QStringLiteral("51.5"));
    EXPECT_EQ(changed[0].Args[1].AsString(), QStringLiteral("-0.12"));
    ApplyCycle();
    ASSERT_TRUE(data->CurrentForecast());
    EXPECT_EQ(data->CurrentForecast()->DateValue(), QStringLiteral("51.5"));
    EXPECT_TRUE(ReadFile(CacheFile("sunrisesunset_cache.json")).contains("\"location\":\"51.5,-0.12\""));
}

TEST_F(RefreshCycle, ALocationChangeDuringACycleGetsOneMoreCycleAndPlacesAreNeverMixed)
{
    Start();
    Fetch(); // the default place's data are shown
    // Both settings hold for the old place only. Requests for 51.5 fall back to the default mode
    // and get values.
    providers->Set(DataSet::Current, Mode::BlockUntilReleased, nullptr, DefaultLatitude);
    providers->Set(DataSet::Hourly, Mode::Nothing, nullptr, DefaultLatitude);
    auto running = service->FetchAsync();
    // The opening fetch made the first call, so the second belongs to the cycle that is now held
    // open.
    ASSERT_TRUE(WaitUntil([&] { return providers->Calls(DataSet::Current) == 2; }));

    preferences->SetCurrentLocation(Place("51.5", "-0.12"));
    // Has to be seen before the release. Otherwise the old cycle might end first, and the new
    // place would get an ordinary cycle, not the extra one tested here.
    ASSERT_TRUE(WaitUntil([&] { return Count(LogEvents::Weather::FetchInProgress) == 1; }));
    // Limited to the new place, so the old cycle's daily request still gets a value even if it
    // reads its setting after this line.
    providers->Set(DataSet::Daily, Mode::Nothing, nullptr, QStringLiteral("51.5"));
    providers->Release();
    ASSERT_TRUE(running.WaitFor(std::chrono::seconds(10)));

    // The old place's cycle ends first: what it brought is shown, the rest is cleared.
    ASSERT_TRUE(WaitUntil([&] { return dispatcher->PendingCount() >= 3; }));
    // Runs just two entries, so that the old place's results can be checked before those of the
    // new place replace them.
    dispatcher->RunOne();
    dispatcher->RunOne();
    EXPECT_EQ(data->CurrentForecast()->DateValue(), DefaultLatitude);
    EXPECT_TRUE(data->HourlyForecast().empty()) << "not the old place's earlier hours";

    // Then the extra cycle for the new place, which never shows the old place's days.
    ApplyCycle(4);
    EXPECT_EQ(providers->LastArguments().Latitude, QStringLiteral("51.5"));
    EXPECT_EQ(data->CurrentForecast()->DateValue(), QStringLiteral("51.5"));
    ASSERT_EQ(data->HourlyForecast().size(), 1u);
    EXPECT_EQ(data->HourlyForecast()[0]->DateValue(), QStringLiteral("51.5"));
    // The new place got no days and the store held those of the old one. After a change of place
    // they are cleared, whereas a failed request for the same place keeps the earlier values.
    EXPECT_TRUE(data->DailyForecast().empty());
    EXPECT_EQ(data->AirQualityPoint().Time(), QStringLiteral("51.5"));
    // One each for the opening fetch, the old place's held cycle and the extra cycle; the skipped
    // one adds nothing.
    EXPECT_EQ(Count(LogEvents::Weather::FetchCompleted), 3u);
    EXPECT_EQ(providers->Calls(DataSet::Current), 3) << "exactly one more cycle";
}

} // namespace
} // namespace RefreshTests
