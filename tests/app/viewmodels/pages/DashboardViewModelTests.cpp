// SPDX-License-Identifier: MIT
#include "app/ViewModels/DashboardViewModel.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace Corvanel::Weather::ViewModels;
namespace Stores = Corvanel::Weather::Stores;
namespace Platform = Corvanel::Platform;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DailyForecastPoint;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

// Ties a view model to real stores, a dispatcher the test pumps by hand and a fetch callback that
// counts its calls. Work handed to the dispatcher waits for RunPending, so a test can look at the
// state both before and after the UI thread's turn.
class DashboardTest : public ::testing::Test
{
protected:
    // Each call builds a new view model over the same stores, so a test can fill them first and
    // see what construction picks up. The callback captures the fixture, so the view model must
    // not outlive it.
    std::unique_ptr<DashboardViewModel> Make()
    {
        return std::make_unique<DashboardViewModel>(status, preferences, store, [this] {
            ++fetches;
            // Without a pending source the fetch is already finished when it returns. With one,
            // its task stays open until the test completes it, which is how a test holds the
            // command busy.
            return pending ? pending->GetTask() : Platform::Task<void>::CompletedTask();
        }, logger, dispatcher);
    }

    // Declared before the status store, whose initialiser reads it; members are initialised in
    // declaration order.
    std::shared_ptr<ManualDispatcher> dispatcher = std::make_shared<ManualDispatcher>();
    std::shared_ptr<Stores::StatusStore> status = std::make_shared<Stores::StatusStore>(dispatcher);
    std::shared_ptr<Stores::PreferencesStore> preferences = std::make_shared<Stores::PreferencesStore>();
    std::shared_ptr<Stores::WeatherDataStore> store = std::make_shared<Stores::WeatherDataStore>();
    std::shared_ptr<Platform::CapturingLogger> logger = std::make_shared<Platform::CapturingLogger>();
    std::optional<Platform::TaskCompletionSource<void>> pending;
    int fetches = 0;
};

TEST_F(DashboardTest, MirrorsEveryStorePropertyIntoItsTileProperty)
{
    auto current = std::make_shared<DetailedForecastPoint>();
    store->SetCurrentForecast(current);
    store->SetSunMoonStatusMessage(QStringLiteral("before"));
    auto vm = Make();
    EXPECT_EQ(vm->CurrentForecast(), current) << "copied at construction";
    EXPECT_EQ(vm->SunMoonStatusMessage(), QStringLiteral("before"));

    // Each list holds its own new object, so a view model that mixed up today's hours with
    // yesterday's would fail the comparison.
    const Stores::HourlyForecastList hours{std::make_shared<HourlyForecastPoint>()};
    const Stores::HourlyForecastList yesterday{std::make_shared<HourlyForecastPoint>()};
    const Stores::DailyForecastList days{std::make_shared<DailyForecastPoint>()};
    Stores::AirQualityRecord air;
    air.SetTime(QStringLiteral("12:00"));
    Corvanel::Weather::Models::Implementation::SunMoon::SunMoonPoint sun;
    sun.SetSunrise(QStringLiteral("06:01"));
    const auto later = std::make_shared<DetailedForecastPoint>();
    // The last state the cases leave behind, a valid sun and moon point and the later forecast, is
    // also what the disposal check further down relies on.
    const struct {
        const char *Property; // the view model's property that must announce the change
        std::function<void()> Change;
        std::function<bool()> Mirrored;
    } cases[] = {
        {"CurrentForecast", [&] { store->SetCurrentForecast(later); }, [&] { return vm->CurrentForecast() == later; }},
        {"HourlyForecast", [&] { store->SetHourlyForecast(hours); }, [&] { return vm->HourlyForecast() == hours; }},
        {"YesterdaysForecast", [&] { store->SetYesterdayHourlyForecast(yesterday); },
         [&] { return vm->YesterdaysForecast() == yesterday; }},
        {"DailyForecast", [&] { store->SetDailyForecast(days); }, [&] { return vm->DailyForecast() == days; }},
        {"AirQualityPoint", [&] { store->SetAirQualityPoint(air); },
         [&] { return vm->AirQualityPoint().Time() == QStringLiteral("12:00"); }},
        {"SunMoonPoint", [&] { store->SetSunMoonPoint(sun); },
         [&] { return vm->SunMoonPoint() && vm->SunMoonPoint()->Sunrise() == QStringLiteral("06:01"); }},
        {"IsSunMoonPointValid", [&] { store->SetIsSunMoonPointValid(true); }, [&] { return vm->IsSunMoonPointValid(); }},
        {"SunMoonStatusMessage", [&] { store->SetSunMoonStatusMessage(QStringLiteral("after")); },
         [&] { return vm->SunMoonStatusMessage() == QStringLiteral("after"); }},
    };
    QStringList announced;
    QObject::connect(vm.get(), &Corvanel::Extensions::MVVM::V2::ModelBase::PropertyChanged,
                     [&](QObject *, const QString &name) { announced << name; });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Property);
        // Cleared for each case, so the comparison with a one-name list fails on a missing, a
        // repeated or a foreign announcement.
        announced.clear();
        c.Change();
        EXPECT_TRUE(c.Mirrored());
        EXPECT_EQ(announced, QStringList{QString::fromLatin1(c.Property)});
    }
    announced.clear();
    store->SetYesterdayDailyForecast(days);
    EXPECT_TRUE(announced.isEmpty()) << "the dashboard shows no past days";

    vm->Dispose();
    // Both writes go against what the cases left in the view model, so the old values surviving
    // shows that it no longer listens to the store.
    store->SetIsSunMoonPointValid(false);
    store->SetCurrentForecast(current);
    EXPECT_TRUE(vm->IsSunMoonPointValid()) << "detached at disposal";
    EXPECT_EQ(vm->CurrentForecast(), later);
}

TEST_F(DashboardTest, ShowingFetchesUntilCurrentConditionsExistUnlessARefreshBringsThem)
{
    auto vm = Make();
    vm->SetIsActive(true);
    EXPECT_EQ(fetches, 0) << "the check waits for the UI thread's next turn";
    dispatcher->RunPending();
    vm->SetIsActive(false);
    vm->SetIsActive(true);
    dispatcher->RunPending();
    // The fetch callback counts but stores nothing, so the current forecast is still missing at
    // the second check and that showing asks again.
    EXPECT_EQ(fetches, 2);

    // A refresh under way brings the data; a fetch of the page's own would only be skipped.
    status->SetIsLoading(true);
    vm->SetIsActive(true);
    dispatcher->RunPending();
    EXPECT_EQ(fetches, 2);
    status->SetIsLoading(false);

    // Results handed to the UI thread before the showing are in the store by its check.
    dispatcher->Post([this] { store->SetCurrentForecast(std::make_shared<DetailedForecastPoint>()); });
    vm->SetIsActive(true);
    dispatcher->RunPending();
    EXPECT_EQ(fetches, 2);
    vm->SetIsActive(true);
    dispatcher->RunPending();
    EXPECT_EQ(fetches, 2);
}

// The view model puts its refresh command into the status store, and the test runs it from there.
// A failing fetch must be logged and must release the command, or no later refresh could start.
TEST_F(DashboardTest, RefreshCommandIsInstalledAndBusyWhileItsFetchRuns)
{
    auto vm = Make();
    ASSERT_EQ(status->RefreshCommand(), vm->RefreshCommand());
    auto command = status->RefreshCommand();

    // The source has to exist before Execute, because the callback takes its task at the moment it
    // is called.
    pending.emplace();
    command->Execute();
    EXPECT_FALSE(command->CanExecute());
    pending->SetException(std::make_exception_ptr(std::runtime_error("offline")));
    dispatcher->RunPending();
    EXPECT_TRUE(command->CanExecute());
    // Asserted before the indexing below, which needs both records to exist.
    ASSERT_EQ(logger->Records().size(), 2u);
    EXPECT_EQ(logger->Records()[0].Id->Id, 39);
    EXPECT_EQ(logger->Records()[1].Id->Id, 42);

    // With the source gone the callback returns a completed task, so the second run succeeds. One
    // failed and one completed fetch make the count 2.
    pending.reset();
    command->Execute();
    dispatcher->RunPending();
    EXPECT_TRUE(command->CanExecute());
    EXPECT_EQ(fetches, 2);
}

TEST_F(DashboardTest, NullArgumentsAreNamed)
{
    // Caught by hand instead of with EXPECT_THROW, because the message has to name the parameter
    // as well. FAIL is reached when nothing is thrown.
    try {
        DashboardViewModel(nullptr, preferences, store, [] { return Platform::Task<void>::CompletedTask(); }, logger, dispatcher);
        FAIL();
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Value cannot be null. (Parameter 'statusStore')");
    }
    // The braces pass an empty callback, which is refused at construction and not at the first
    // fetch.
    EXPECT_THROW(DashboardViewModel(status, preferences, store, {}, logger, dispatcher), std::invalid_argument);
}

} // namespace
