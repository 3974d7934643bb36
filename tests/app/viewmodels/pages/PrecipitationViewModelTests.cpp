// SPDX-License-Identifier: MIT
#include "app/ViewModels/PrecipitationViewModel.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Time/FakeClock.h"

#include <QLocale>
#include <QTimeZone>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace Corvanel::Weather::ViewModels;
using namespace Corvanel::Weather;
namespace Platform = Corvanel::Platform;
namespace Extensions = Corvanel::Extensions;
using Models::Implementation::DistanceUnits;
using Models::Implementation::WeatherForecast::DailyForecastPoint;
using Models::Implementation::WeatherForecast::HourlyForecastPoint;

// Drives the precipitation view model through real stores, with a fake clock and a counter in
// place of the weather fetch. Tests put forecast lists or units into the stores and then read the
// chart series, limits, bands and tiles back from the view model. Some fill the stores before
// Make(), which shows that construction reads what is already there, others afterwards, which
// shows that it follows changes. The fixture owns the stores and the counter, so a view model made
// here must not outlive it.
class PrecipitationViewModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // The unit is fixed before a test builds its view model, because the expected limits,
        // labels and tile values are in millimetres unless a test switches the unit itself.
        preferences->SetSelectedDistanceUnit(DistanceUnits::Metric);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // 30 forecast hours from 06:00 today; the hour at index `current` is the current one.
    static Stores::HourlyForecastList Hours(QDateTime first, int count, double mm, int current = -1)
    {
        Stores::HourlyForecastList list;
        for (int i = 0; i < count; ++i) {
            auto p = std::make_shared<HourlyForecastPoint>();
            // Points are one hour apart and in ascending order, so the last six of a 24 hour list
            // are its latest six hours.
            p->SetDateObject(first.addSecs(3600 * i));
            p->SetPrecipitation(mm);
            // With the default of -1 no index matches, and the list has no current hour at all.
            p->SetIsCurrent(i == current);
            list.push_back(p);
        }
        return list;
    }

    std::unique_ptr<PrecipitationViewModel> Make()
    {
        // The fetch callback only counts and returns a finished task. It puts nothing into the
        // store, so current conditions stay missing until a test sets them.
        return std::make_unique<PrecipitationViewModel>(
            status, preferences, store, [this] { ++fetches; return Platform::Task<void>::CompletedTask(); },
            std::make_shared<Platform::CapturingLogger>(), clock);
    }

    // The clock runs in UTC while today6 below has no zone of its own. The two agree on the hour
    // here, and the last test moves them apart on purpose.
    std::shared_ptr<Platform::FakeClock> clock = std::make_shared<Platform::FakeClock>(
        QDateTime(QDate(2024, 5, 7), QTime(6, 20), QTimeZone::utc()));
    std::shared_ptr<Stores::StatusStore> status =
        std::make_shared<Stores::StatusStore>(std::make_shared<Extensions::MVVM::V2::ManualDispatcher>());
    std::shared_ptr<Stores::PreferencesStore> preferences = std::make_shared<Stores::PreferencesStore>();
    std::shared_ptr<Stores::WeatherDataStore> store = std::make_shared<Stores::WeatherDataStore>();
    int fetches = 0;
    const QDateTime today6 = QDateTime(QDate(2024, 5, 7), QTime(6, 0));
};

TEST_F(PrecipitationViewModelTest, InitialValuesWithAnEmptyStore)
{
    auto vm = Make();
    // With nothing loaded the page still counts as having data and shows the chart area with its
    // starting width and separator count. The tiles do not exist yet, so callers have to expect
    // null.
    EXPECT_TRUE(vm->IsDataAvailable());
    EXPECT_TRUE(vm->ShowHourlyGraph());
    EXPECT_EQ(vm->HourlyGraphWidth(), 800);
    EXPECT_EQ(vm->HourlyHorizontalSeparatorCount(), 1);
    EXPECT_EQ(vm->YAxisLabel(), "Precipitation (mm)");
    EXPECT_EQ(vm->TotalPrecipTile(), nullptr);
    EXPECT_TRUE(vm->HourlyValues().isEmpty());
}

TEST_F(PrecipitationViewModelTest, DryForecastHidesTheChartAndRainShowsItAgain)
{
    auto vm = Make();
    // The view model already exists at this point, so the chart can only be hidden through the
    // store's change notification.
    store->SetHourlyForecast(Hours(today6, 30, 0.0, 0));
    EXPECT_FALSE(vm->ShowHourlyGraph());
    // A new list with new points is handed over, and its rain is set beforehand, so the store sees
    // one complete replacement.
    auto wet = Hours(today6, 30, 0.0, 0);
    wet[5]->SetPrecipitation(0.3);
    store->SetHourlyForecast(wet);
    EXPECT_TRUE(vm->ShowHourlyGraph());
    EXPECT_DOUBLE_EQ(vm->HourlyMaxLimit(), 0.3);
    // The limit of 0.3 divided by six gives the step of 0.05.
    EXPECT_DOUBLE_EQ(vm->HourlyStep(), 0.05);
}

TEST_F(PrecipitationViewModelTest, YesterdaysLastSixHoursGoInFrontWithTheBandOnTheCurrentHour)
{
    // These 24 hours run from 06:00 yesterday to 05:00 today. The last six begin at index 18,
    // which is 00:00 today, and lead straight up to the forecast's first hour.
    store->SetYesterdayHourlyForecast(Hours(today6.addDays(-1), 24, 1.0));
    store->SetHourlyForecast(Hours(today6, 30, 1.234, 0));
    auto vm = Make();
    ASSERT_EQ(vm->HourlyValues().size(), 36);
    EXPECT_EQ(vm->HourlyValues().first().DateTime, today6.addDays(-1).addSecs(3600 * 18));
    EXPECT_DOUBLE_EQ(vm->HourlyGraphWidth(), 1222);
    EXPECT_EQ(vm->HourlyHorizontalSeparatorCount(), 35);
    EXPECT_DOUBLE_EQ(vm->HourlyMaxLimit(), 1.24);
    EXPECT_DOUBLE_EQ(vm->HourlyStep(), 0.21);
    ASSERT_EQ(vm->HourlySections().size(), 1); // 06:20 lies in the 06:00 point's hour

    // The new forecast starts at 09:00 and marks no point as current, so the band from the
    // previous list has to disappear.
    store->SetHourlyForecast(Hours(today6.addSecs(3600 * 3), 30, 1.0));
    EXPECT_TRUE(vm->HourlySections().isEmpty()); // the forecast starts after the present hour
}

TEST_F(PrecipitationViewModelTest, DailyChartWithYesterdaysDays)
{
    Stores::DailyForecastList days, past;
    for (int i = 0; i < 10; ++i) {
        auto d = std::make_shared<DailyForecastPoint>();
        d->SetDateObject(QDate(2024, 5, 7).addDays(i));
        d->SetPrecipitationSum(2.0);
        days.push_back(d);
    }
    // Counting down from 3 gives 4, 5 and 6 May in ascending order, so the past days can go in
    // front of the forecast as they are: 3 + 10 = 13 points.
    for (int i = 3; i >= 1; --i) {
        auto d = std::make_shared<DailyForecastPoint>();
        d->SetDateObject(QDate(2024, 5, 7).addDays(-i));
        d->SetPrecipitationSum(1.0);
        past.push_back(d);
    }
    store->SetYesterdayDailyForecast(past);
    store->SetDailyForecast(days);
    auto vm = Make();
    ASSERT_EQ(vm->DailyValues().size(), 13);
    EXPECT_EQ(vm->DailyValues().first().DateTime.date(), QDate(2024, 5, 4));
    EXPECT_NEAR(vm->DailyGraphWidth(), 910.6, 1e-9);
    ASSERT_EQ(vm->DailySections().size(), 1);
    const double span = vm->DailySections()[0].Xj - vm->DailySections()[0].Xi;
    // The daily band is 25 hours wide, one hour more than the spacing between two days.
    EXPECT_DOUBLE_EQ(span, 25.0 * 3600 * 1000 * Charts::ChartTicks::PerMillisecond);
}

TEST_F(PrecipitationViewModelTest, EachOfTheFourMirroredListsRebuildsTheCharts)
{
    // The view model is built on an empty store, so each count below is the result of a change
    // notification.
    auto vm = Make();
    Stores::DailyForecastList days, past;
    for (int i = 0; i < 10; ++i) {
        auto d = std::make_shared<DailyForecastPoint>();
        d->SetDateObject(QDate(2024, 5, 7).addDays(i));
        d->SetPrecipitationSum(2.0);
        days.push_back(d);
    }
    for (int i = 3; i >= 1; --i) {
        auto d = std::make_shared<DailyForecastPoint>();
        d->SetDateObject(QDate(2024, 5, 7).addDays(-i));
        d->SetPrecipitationSum(1.0);
        past.push_back(d);
    }
    // The cases build on each other and must keep this order: each one changes a single list and
    // expects the points of the earlier ones to remain. The hourly series grows from 30 to 36 with
    // yesterday's last six hours, the daily one from 10 to 13 with the three past days.
    const struct {
        const char *Property;
        std::function<void()> Change;
        qsizetype HourlyPoints, DailyPoints;
    } cases[] = {
        {"HourlyForecast", [&] { store->SetHourlyForecast(Hours(today6, 30, 1.0, 0)); }, 30, 0},
        {"YesterdayHourlyForecast", [&] { store->SetYesterdayHourlyForecast(Hours(today6.addDays(-1), 24, 1.0)); }, 36, 0},
        {"DailyForecast", [&] { store->SetDailyForecast(days); }, 36, 10},
        {"YesterdayDailyForecast", [&] { store->SetYesterdayDailyForecast(past); }, 36, 13},
    };
    for (const auto &c : cases) {
        // Names the list in a failure message, since the four cases share the same two checks.
        SCOPED_TRACE(c.Property);
        c.Change();
        EXPECT_EQ(vm->HourlyValues().size(), c.HourlyPoints);
        EXPECT_EQ(vm->DailyValues().size(), c.DailyPoints);
    }
    ASSERT_NE(vm->RainTile(), nullptr) << "the tiles follow the hourly list too";
}

TEST_F(PrecipitationViewModelTest, TilesOfTheCurrentHourFollowTheDistanceUnit)
{
    // The current hour is index 2, 08:00, although the clock says 06:20. The tiles take their
    // values from the marked point, so only hours[2] gets snow and rain.
    auto hours = Hours(today6, 30, 1.0, 2);
    hours[2]->SetSnowfall(0.7);
    hours[2]->SetRain(25.4);
    store->SetHourlyForecast(hours);
    auto vm = Make();
    ASSERT_NE(vm->SnowFallTile(), nullptr);
    // Snowfall is shown at ten times its stored figure in metric units, 0.7 as 7.00. Showers were
    // never set and read as zero.
    EXPECT_EQ(vm->SnowFallTile()->Value(), "7.00");
    EXPECT_EQ(vm->ShowerTile()->Value(), "0.00");
    EXPECT_EQ(vm->SnowFallTile()->ImagePath(), "Resources/Weather_images/20_snowstorm_color.png");
    EXPECT_EQ(vm->MeasurementText(), "(in millimeters)");

    const auto before = vm->RainTile();
    preferences->SetSelectedDistanceUnit(DistanceUnits::Imperial);
    // A unit change replaces the tile with another object, so code that keeps an old tile pointer
    // does not see the new value.
    EXPECT_NE(vm->RainTile(), before);
    // 25.4 millimetres times 0.0393701 is one inch. The chart's values are converted with the same
    // factor, as the check on the first hourly point shows.
    EXPECT_EQ(vm->RainTile()->Value(), "1.00");
    EXPECT_EQ(vm->MeasurementText(), "(in inches)");
    EXPECT_EQ(vm->YAxisLabel(), "Precipitation (in)");
    EXPECT_DOUBLE_EQ(vm->HourlyValues().first().Value.value(), 0.0393701);
}

TEST_F(PrecipitationViewModelTest, ActivationFetchesOnlyWithoutCurrentConditionsAndDisposalDetaches)
{
    auto vm = Make();
    // Setting the page active a second time fetches again although it is active already. What
    // decides is whether the store has current conditions.
    vm->SetIsActive(true);
    vm->SetIsActive(true);
    EXPECT_EQ(fetches, 2);
    // An empty record is enough: its presence stops the fetch, not its contents.
    store->SetCurrentForecast(std::make_shared<Models::Implementation::WeatherForecast::DetailedForecastPoint>());
    vm->SetIsActive(true);
    EXPECT_EQ(fetches, 2);

    // After disposal the view model no longer follows the store, so the series stays as empty as
    // it was before the new list arrived.
    vm->Dispose();
    store->SetHourlyForecast(Hours(today6, 30, 1.0, 0));
    EXPECT_TRUE(vm->HourlyValues().isEmpty());
}

} // namespace

namespace {

// The clock reads 13:20 UTC while the forecast's own times start at 06:00, so comparing the two
// directly would put the band seven hours too late. The point marked as current decides, both for
// the band and for the "Now: " prefix of the tooltip.
TEST_F(PrecipitationViewModelTest, TheBandFollowsTheForecastsCurrentHourInAnotherTimeZone)
{
    clock->SetUtcNow(QDateTime(QDate(2024, 5, 7), QTime(13, 20), QTimeZone::utc())); // 06:20 at the place
    store->SetHourlyForecast(Hours(today6, 30, 1.0, 0));
    auto vm = Make();
    ASSERT_EQ(vm->HourlySections().size(), 1);
    // The band is symmetric around its point, so the middle of its two edges gives the point's
    // position back.
    const double centre = (vm->HourlySections()[0].Xi + vm->HourlySections()[0].Xj) / 2;
    EXPECT_DOUBLE_EQ(centre, static_cast<double>(Charts::ChartTicks::FromDateTime(today6)));
    const Charts::ChartPoint first{vm->HourlyValues().first()};
    EXPECT_TRUE(vm->HourlyToolTipLabelFormatter()(first).startsWith("Now: "));
}

} // namespace
