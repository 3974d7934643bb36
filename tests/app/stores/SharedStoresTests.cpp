// SPDX-License-Identifier: MIT
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"

#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Time/FakeClock.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <functional>

using namespace Corvanel::Weather::Stores;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;
using Corvanel::Extensions::MVVM::V2::ModelBase;
using Corvanel::Platform::FakeClock;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

// Every announcement of a model, by property name, in order, with the value its subscribers got.
struct Announcements {
    // The lambda keeps this object's address, so an instance must stay in place while the model
    // can still announce. Repeated names are appended again, which lets tests check count as well
    // as order.
    explicit Announcements(ModelBase &model)
    {
        QObject::connect(&model, &ModelBase::PropertyChanged, [this](QObject *, const QString &name) { Names.append(name); });
    }
    QStringList Names;
};

} // namespace

TEST(StatusStore, AnnouncesOnlyRealChangesAndReadsTheSmallestTimeAsNow)
{
    auto clock = std::make_shared<FakeClock>(QDateTime(QDate(2024, 5, 1), QTime(8, 0), QTimeZone::utc()));
    StatusStore store(std::make_shared<ManualDispatcher>(), clock);
    EXPECT_EQ(store.LastUpdated(), clock->LocalNow());
    EXPECT_FALSE(store.IsLoading());
    EXPECT_FALSE(store.CanRefresh());
    ASSERT_NE(store.RefreshCommand(), nullptr);
    EXPECT_TRUE(store.RefreshCommand()->CanExecute());

    Announcements seen(store);
    // Both flags start as false, so setting false again is no change and must stay silent.
    store.SetIsLoading(false);
    store.SetCanRefresh(false);
    EXPECT_TRUE(seen.Names.isEmpty());

    store.SetIsLoading(true);
    store.SetCanRefresh(true);
    clock->Advance(std::chrono::minutes(5));
    // The clock has moved five minutes since construction, so a match with LocalNow shows that the
    // year 1 value was replaced by the present time and not merely ignored.
    store.SetLastUpdated(QDateTime(QDate(1, 1, 1), QTime(0, 0)));
    EXPECT_EQ(store.LastUpdated(), clock->LocalNow());
    clock->Advance(std::chrono::minutes(5));
    // A null QDateTime is treated like the smallest time. The second advance makes the result
    // differ from the stored one, so it is announced.
    store.SetLastUpdated(QDateTime());
    EXPECT_EQ(store.LastUpdated(), clock->LocalNow());
    // This equals the value just stored, so LastUpdated appears twice in the list for three calls.
    store.SetLastUpdated(clock->LocalNow());
    EXPECT_EQ(seen.Names, (QStringList{"IsLoading", "CanRefresh", "LastUpdated", "LastUpdated"}));
}

TEST(WeatherDataStore, StartsEmptyWithTheUnavailableMessage)
{
    WeatherDataStore store;
    EXPECT_EQ(store.CurrentForecast(), nullptr);
    EXPECT_TRUE(store.HourlyForecast().empty());
    EXPECT_TRUE(store.YesterdayHourlyForecast().empty());
    EXPECT_TRUE(store.DailyForecast().empty());
    EXPECT_TRUE(store.YesterdayDailyForecast().empty());
    EXPECT_FALSE(store.AirQualityPoint().UsAqi().has_value());
    EXPECT_TRUE(store.AirQualityPoint().Time().isNull());
    EXPECT_EQ(store.AirQualityPoint().Interval(), 0);
    EXPECT_FALSE(store.SunMoonPoint().has_value());
    EXPECT_FALSE(store.IsSunMoonPointValid());
    EXPECT_EQ(store.SunMoonStatusMessage(), QStringLiteral("This data is currently unavailable."));
}

TEST(WeatherDataStore, NewListsAndRecordsAndNullsAlwaysAnnounceEqualTextsDoNot)
{
    WeatherDataStore store;
    Announcements seen(store);
    QStringList subscribed;
    // Listens to one property by its key, beside the general signal, and must be called once for
    // each of the two list assignments.
    store.Subscribe(WeatherDataStore::HourlyForecastProperty, [&subscribed](const QVariant &) { subscribed.append("HourlyForecast"); });

    // The message and flag equal their starting values, so neither setter may announce.
    store.SetSunMoonStatusMessage(QStringLiteral("This data is currently unavailable."));
    store.SetIsSunMoonPointValid(false);
    EXPECT_TRUE(seen.Names.isEmpty());

    // The list is empty already, yet assigning another empty one announces.
    store.SetHourlyForecast({});
    store.SetHourlyForecast({std::make_shared<HourlyForecastPoint>()});
    store.SetCurrentForecast(nullptr);
    // Null over null is announced again, unlike an equal text or flag. That gives CurrentForecast
    // two entries below.
    store.SetCurrentForecast(nullptr);
    store.SetAirQualityPoint(AirQualityRecord());
    store.SetSunMoonPoint(std::nullopt);
    store.SetSunMoonStatusMessage(QStringLiteral("Sun and moon data loaded"));
    EXPECT_EQ(seen.Names, (QStringList{"HourlyForecast", "HourlyForecast", "CurrentForecast", "CurrentForecast",
                                       "AirQualityPoint", "SunMoonPoint", "SunMoonStatusMessage"}));
    EXPECT_EQ(subscribed.size(), 2);
    EXPECT_EQ(store.HourlyForecast().size(), 1u);
}
