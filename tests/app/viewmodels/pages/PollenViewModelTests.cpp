// SPDX-License-Identifier: MIT
#include "app/ViewModels/PollenTypeGroupViewModel.h"
#include "app/ViewModels/PollenViewModel.h"

#include "app/Services/Caching/PollenCacheService.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Http/HttpFailure.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Time/FakeClock.h"
#include "platform/Time/FakeWaiter.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <mutex>
#include <thread>

namespace {

using namespace Corvanel::Weather::ViewModels;
namespace Stores = Corvanel::Weather::Stores;
namespace Platform = Corvanel::Platform;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Weather::Models::Implementation::Geocoding::AddressLocationModel;
using Corvanel::Weather::Models::Implementation::Pollen::PollenItem;
using namespace std::chrono_literals;

// The value may be absent, which is kept apart from zero: such a plant has no number to sort by.
PollenItem Plant(const char *name, const char *category, std::optional<double> value)
{
    PollenItem item;
    item.SetDisplayName(QString::fromLatin1(name));
    item.SetCategory(QString::fromLatin1(category));
    item.SetValue(value);
    return item;
}

// One day whose date equals the fake clock's starting day, so a saved copy counts as today's. The
// risk "high" is what the tests read back from the page.
PollenInformation Forecast(QList<PollenItem> species)
{
    PollenDailyEntry day;
    day.SetDate(QStringLiteral("2024-05-07"));
    day.SetOverallRisk(QStringLiteral("high"));
    day.SetSpecies(std::move(species));
    PollenInformation information;
    information.SetDays({day});
    return information;
}

// Highest value first, equal values by name, a missing value last: D with 5, then A and B with 3
// each, then C without one.
TEST(PollenTypeGroupTests, PlantsByValueThenName)
{
    PollenTypeGroupViewModel group(QStringLiteral("TREE"),
                                   {Plant("B", "TREE", 3), Plant("C", "TREE", std::nullopt), Plant("D", "TREE", 5),
                                    Plant("A", "TREE", 3)});
    QStringList names;
    for (const auto &plant : group.Plants())
        names << plant.DisplayName();
    EXPECT_EQ(names, QStringList({"D", "A", "B", "C"}));
    EXPECT_TRUE(group.IsVisible());
    EXPECT_FALSE(PollenTypeGroupViewModel(QStringLiteral("WEED"), {}).IsVisible());
}

// Runs the view model's update loop on real worker threads but on fake time. A test waits for a
// logged event, then for the loop to sit in a wait, and then moves the clock; moving it earlier
// could miss the wait. Results reach the page through the dispatcher, so they are visible after
// RunPending.
class PollenLoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cacheDir.isValid());
        // An update without a key is skipped, so one has to be set for any request to happen.
        preferences->SetAtmosporeApiKey(QStringLiteral("key-1234567"));
        auto place = std::make_shared<AddressLocationModel>();
        place->SetLatitude(QStringLiteral("39.78"));
        place->SetLongitude(QStringLiteral("-89.65"));
        preferences->SetCurrentLocation(place);
        preferences->SetSelectedRefreshInterval(15);
    }

    // Destroys the view model while the rest of the fixture still exists, since the loop and the
    // fetch callback use the logger, the mutex and the queues.
    void TearDown() override { vm.reset(); }

    // Kept out of SetUp because the first update begins at once. Preferences, queued answers and
    // cache files have to be in place before this call.
    void Start()
    {
        PollenViewModel::Dependencies deps;
        deps.Fetch = [this](const QString &, const QString &lat, const QString &lon, const QString &date, int days,
                            std::shared_ptr<Platform::ILogger>) {
            // The callback runs on one of the loop's threads while the test may be reading the
            // request count.
            std::lock_guard lock(mutex);
            requests.push_back(lat + QStringLiteral(",") + lon + QStringLiteral("|") + date + QStringLiteral("|") +
                               QString::number(days));
            // When no answer is queued, a single tree plant is returned. Its category is in lower
            // case, and the first test finds it in the tree group, so case must not matter there.
            if (answers.empty())
                return Platform::Task<std::optional<PollenInformation>>::FromResult(Forecast({Plant("Oak", "tree", 2)}));
            // Queued answers are used up in order, one for each request; an update served from the
            // cache takes none.
            auto next = answers.front();
            answers.pop_front();
            return next;
        };
        deps.Dispatcher = dispatcher;
        deps.Workers = workers;
        deps.CacheDirectory = cacheDir.path();
        deps.Clock = clock;
        deps.Waiter = waiter;
        vm = std::make_unique<PollenViewModel>(preferences, logger, deps);
    }

    int Count(int id) const
    {
        int n = 0;
        for (const auto &record : logger->Records())
            n += record.Id && record.Id->Id == id;
        return n;
    }
    // Returns copies, so the arguments can be read while the loop goes on logging.
    std::vector<Platform::LogRecord> Of(int id) const
    {
        std::vector<Platform::LogRecord> found;
        for (const auto &record : logger->Records())
            if (record.Id && record.Id->Id == id)
                found.push_back(record);
        return found;
    }
    // Synchronises with the loop's threads (never an assertion on time).
    void AwaitCount(int id, int n)
    {
        // Looks up to 5000 times with a pause of one millisecond, so a missing event ends the wait
        // after some seconds instead of hanging the run.
        for (int i = 0; i < 5000 && Count(id) < n; ++i)
            std::this_thread::sleep_for(1ms);
        // A failed assertion leaves this helper and not the calling test, which goes on with its
        // next line.
        ASSERT_GE(Count(id), n) << "event " << id;
    }
    // The loop sits in its timer (or back-off) wait.
    void AwaitIdle() { ASSERT_TRUE(clock->WaitForPendingWaits(1)); }
    size_t RequestCount()
    {
        std::lock_guard lock(mutex);
        return requests.size();
    }

    QTemporaryDir cacheDir;
    std::shared_ptr<Platform::FakeClock> clock = std::make_shared<Platform::FakeClock>(
        QDateTime(QDate(2024, 5, 7), QTime(8, 0), QTimeZone::utc()));
    // Shares the clock, so advancing the clock is what ends the loop's waits.
    std::shared_ptr<Platform::FakeWaiter> waiter = std::make_shared<Platform::FakeWaiter>(clock);
    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    std::shared_ptr<Platform::WorkerPool> workers = std::make_shared<Platform::WorkerPool>(3);
    std::shared_ptr<Stores::PreferencesStore> preferences = std::make_shared<Stores::PreferencesStore>();
    std::shared_ptr<Platform::CapturingLogger> logger = std::make_shared<Platform::CapturingLogger>();
    std::mutex mutex;
    std::vector<QString> requests;
    std::deque<Platform::Task<std::optional<PollenInformation>>> answers;
    std::unique_ptr<PollenViewModel> vm;
};

TEST_F(PollenLoop, FirstUpdateAtOnceThenEachInterval)
{
    Start();
    AwaitCount(1034, 1);
    AwaitIdle();
    dispatcher->RunPending();
    ASSERT_EQ(RequestCount(), 1u);
    // The coordinates come from the current location, the date from the fake clock, and one day is
    // asked for.
    EXPECT_EQ(requests[0], "39.78,-89.65|2024-05-07|1");
    EXPECT_TRUE(vm->IsDataAvailable());
    EXPECT_FALSE(vm->IsLoading());
    EXPECT_EQ(vm->PollenDaily().OverallRisk(), "high");
    ASSERT_NE(vm->TreeGroup(), nullptr);
    EXPECT_EQ(vm->TreeGroup()->Plants().size(), 1);
    EXPECT_FALSE(vm->GrassGroup()->IsVisible());
    const auto updated = Of(1032);
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].Args[1].AsInteger(), 1);
    // False because this answer came from a request; the same argument is true after the cached
    // tick below.
    EXPECT_FALSE(updated[0].Args[2].AsBoolean());
    // Elapsed time in fractional milliseconds (a whole number only by a one-in-a-million chance).
    const double elapsedMs = updated[0].Args[0].AsDouble();
    EXPECT_GT(elapsedMs, 0.0);
    EXPECT_NE(elapsedMs, std::floor(elapsedMs));

    // The answer was saved, so the next tick reads today's cache instead of asking.
    clock->Advance(15min);
    AwaitCount(1033, 1);
    AwaitIdle();
    dispatcher->RunPending();
    // The clock now stands at 08:15 on the same day and the place is unchanged, so the saved
    // answer still applies and the request count stays at 1.
    EXPECT_EQ(RequestCount(), 1u);
    EXPECT_TRUE(Of(1032).back().Args[2].AsBoolean());
}

TEST_F(PollenLoop, TodaysCacheForTheSamePlaceMakesNoRequest)
{
    Corvanel::Weather::Services::Caching::PollenCacheService cache(QStringLiteral("pollen_cache.json"), logger,
                                                                  cacheDir.path(), clock);
    // The file is written with the directory and clock the view model will get, before it starts.
    // The second argument has to match the current coordinates, or the entry would belong to
    // another place.
    cache.Save(Forecast({Plant("Rye", "Grass", 4)}), QStringLiteral("39.78,-89.65"));
    Start();
    AwaitCount(1033, 1);
    AwaitIdle();
    dispatcher->RunPending();
    EXPECT_EQ(RequestCount(), 0u);
    EXPECT_EQ(vm->GrassGroup()->Plants().size(), 1);
    const auto updated = Of(1032);
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].Args[1].AsInteger(), 1);
    EXPECT_TRUE(updated[0].Args[2].AsBoolean());
}

// The loop starts at 08:00 and the interval changes at 08:10, so the next tick is due at 08:40. At
// 08:30 the old 08:15 tick must not have happened, and ten minutes later the new one does.
TEST_F(PollenLoop, IntervalChangeRestartsTheTimer)
{
    Start();
    AwaitCount(1034, 1);
    AwaitIdle();
    clock->Advance(10min);
    preferences->SetSelectedRefreshInterval(30);
    // The loop has to take up the new interval before the clock moves on, or the next advance
    // could still end the old wait.
    AwaitCount(1010, 1);
    EXPECT_EQ(Count(1027), 1);
    AwaitIdle();
    clock->Advance(20min); // the old 15-minute rhythm would have ticked by now
    AwaitIdle();
    EXPECT_EQ(Count(1033) + Count(1034), 1);
    clock->Advance(10min);
    AwaitCount(1033, 1);
}

TEST_F(PollenLoop, FailuresThatEscapeBackOffAndAnAppliedUpdateResetsTheCount)
{
    preferences->SetSelectedRefreshInterval(0); // a period the timer rejects
    Start();
    // The wait doubles from 30 to 60 to 120 seconds and stays at 120.
    const int expected[] = {30, 60, 120, 120, 120};
    for (int n = 1; n <= 4; ++n) {
        AwaitCount(1045, n);
        AwaitIdle();
        // Advances by exactly the expected wait. A longer wait would not end, and the next
        // back-off would not be logged.
        clock->Advance(std::chrono::seconds(expected[n - 1]));
    }
    AwaitCount(1045, 5);
    const auto backoffs = Of(1045);
    // The first argument is the wait in seconds and the second the number of failures in a row,
    // counted from 1.
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(backoffs[i].Args[0].AsDouble(), expected[i]);
        EXPECT_DOUBLE_EQ(backoffs[i].Args[1].AsDouble(), i + 1);
    }
    EXPECT_EQ(Count(1043), 5);
    // The dispatcher has not been pumped until here, so the successful update could not reset the
    // count and the failures kept adding up.
    dispatcher->RunPending(); // the first update's answer is applied now
    EXPECT_EQ(vm->ConsecutiveErrors(), 0);
    AwaitIdle();
    // The fifth wait was chosen before the reset and still lasts 120 seconds. The failure after it
    // is the first of a new row, so it waits 30.
    clock->Advance(std::chrono::seconds(expected[4]));
    AwaitCount(1045, 6);
    EXPECT_DOUBLE_EQ(Of(1045).back().Args[0].AsDouble(), 30);
}

TEST_F(PollenLoop, SlowRequestTimesOutAndASecondUpdateIsSkipped)
{
    // Completed by the test, so the request can outlast its limit and still answer afterwards.
    Platform::TaskCompletionSource<std::optional<PollenInformation>> slow;
    answers.push_back(slow.GetTask());
    Start();
    AwaitCount(1034, 1);
    AwaitIdle(); // the 30-second request limit
    auto other = std::make_shared<AddressLocationModel>();
    other->SetLatitude(QStringLiteral("1"));
    other->SetLongitude(QStringLiteral("2"));
    // A new place asks for an update at once. The first request is still open, so this one is
    // skipped instead of running beside it.
    preferences->SetCurrentLocation(other);
    AwaitCount(1037, 1);
    EXPECT_EQ(Count(1025), 1);

    clock->Advance(30s);
    AwaitCount(1040, 1);
    EXPECT_EQ(Of(1040)[0].Args[0].AsInteger(), 30);
    // The answer arrives after the limit has passed. It must not be applied, as the update it
    // belongs to has already been given up.
    slow.SetResult(Forecast({Plant("Oak", "TREE", 1)}));
    AwaitIdle();
    dispatcher->RunPending();
    EXPECT_FALSE(vm->IsDataAvailable()); // the late answer is dropped
    EXPECT_EQ(Count(1032), 0);
}

TEST_F(PollenLoop, EmptyDayListChangesNothing)
{
    // An answer that is present but holds no days. It counts as nothing to show, so neither the
    // page nor its groups are touched.
    answers.push_back(Platform::Task<std::optional<PollenInformation>>::FromResult(PollenInformation()));
    Start();
    AwaitCount(1034, 1);
    AwaitIdle();
    // Pumped so that an update waiting in the queue would be applied; otherwise the checks below
    // could pass just because nothing had run yet.
    dispatcher->RunPending();
    EXPECT_FALSE(vm->IsDataAvailable());
    EXPECT_EQ(vm->TreeGroup(), nullptr);
    EXPECT_EQ(Count(1032), 0);
}

TEST_F(PollenLoop, NetworkFailureKeepsThePageAndAnotherPlacesDataIsCleared)
{
    Start();
    AwaitCount(1034, 1);
    AwaitIdle();
    dispatcher->RunPending();
    ASSERT_TRUE(vm->IsDataAvailable());

    // Queued now but not used by the next tick, which is served from the cache. The request for
    // the other place takes it.
    answers.push_back(Platform::Task<std::optional<PollenInformation>>::FromException(std::make_exception_ptr(
        Platform::HttpFailure(Platform::HttpFailureKind::RequestFailed, QStringLiteral("no route")))));
    clock->Advance(15min); // same place, cache hit: no request
    AwaitCount(1033, 1);

    auto other = std::make_shared<AddressLocationModel>();
    other->SetLatitude(QStringLiteral("1"));
    other->SetLongitude(QStringLiteral("2"));
    preferences->SetCurrentLocation(other);
    AwaitCount(1041, 1);
    AwaitIdle();
    // Clearing the page also goes through the dispatcher, so the test waits until at least four
    // calls are queued, for at most 5000 tries, before it pumps.
    for (int i = 0; i < 5000 && dispatcher->PendingCount() < 4; ++i)
        std::this_thread::sleep_for(1ms);
    dispatcher->RunPending();
    // The old place's numbers must not stay on the page under the new place, even though no new
    // data came.
    EXPECT_FALSE(vm->IsDataAvailable());
    EXPECT_EQ(vm->TreeGroup(), nullptr);
    EXPECT_TRUE(vm->PollenDaily().Species().isEmpty());
}

TEST_F(PollenLoop, KeyEditsRunOneUpdateWhenEditingEnds)
{
    preferences->SetAtmosporeApiKey(QString());
    Start();
    // A skipped update offers no event to wait for, so the loop settling into its wait is the sign
    // that it is over.
    AwaitIdle();
    EXPECT_EQ(RequestCount(), 0u); // no key: skipped silently
    // While this flag is set key changes are held back, so a half-typed key such as "n" is not
    // sent. Two edits lead to a single update once the flag is cleared.
    preferences->SetIsEditingAtmosporeKey(true);
    preferences->SetAtmosporeApiKey(QStringLiteral("n"));
    preferences->SetAtmosporeApiKey(QStringLiteral("new-key-123"));
    EXPECT_EQ(Count(1026), 0);
    preferences->SetIsEditingAtmosporeKey(false);
    AwaitCount(1034, 1);
    EXPECT_EQ(Count(1026), 1);
}

TEST_F(PollenLoop, DisposalWhileWaitingStopsTheLoopCleanly)
{
    Start();
    AwaitCount(1034, 1);
    AwaitIdle();
    // The loop sits in a wait on the fake clock, which nobody advances, so Dispose has to wake it.
    // The counts are read straight afterwards without waiting, so the loop must have finished by
    // the time it returns. TearDown then destroys a view model that is already disposed.
    vm->Dispose();
    EXPECT_EQ(Count(1011), 1);
    EXPECT_EQ(Count(1017), 0);
    preferences->SetSelectedRefreshInterval(45); // detached: nothing happens
    EXPECT_EQ(Count(1027), 0);
}

} // namespace
