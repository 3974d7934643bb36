// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

#include <gtest/gtest.h>

using namespace Corvanel::Weather::Models::Implementation::WeatherAlerts;

namespace {

TEST(AlertRecords, NewItemHasNothingSet)
{
    const WeatherAlertItem item;
    EXPECT_TRUE(item.Source.isNull());
    EXPECT_TRUE(item.Severity.isNull());
    EXPECT_TRUE(item.Instructions.empty());
    EXPECT_FALSE(item.Onset);
    EXPECT_FALSE(item.Sent);
}

TEST(AlertRecords, MergeOfNoAnswersIsEmptyButStamped)
{
    const auto before = QDateTime::currentDateTimeUtc();
    const CombinedWeatherAlertInformation merged(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 QStringLiteral("52.52"), QStringLiteral("13.40"));
    EXPECT_TRUE(merged.Alerts.empty());
    EXPECT_TRUE(merged.DataSources.isEmpty());
    EXPECT_TRUE(merged.RegionCode.isNull());
    EXPECT_EQ(merged.Latitude, 52.52);
    EXPECT_EQ(merged.Longitude, 13.40);
    ASSERT_TRUE(merged.LastUpdated);
    EXPECT_EQ(merged.LastUpdated->Kind, DateTimeKind::Utc);
    EXPECT_EQ(merged.LastUpdated->Value.timeSpec(), Qt::UTC);
    EXPECT_GE(merged.LastUpdated->Value, before);
    EXPECT_LE(merged.LastUpdated->Value, QDateTime::currentDateTimeUtc());
}

TEST(AlertRecords, EmptyMergeHasNoCoordinatesOrStamp)
{
    const CombinedWeatherAlertInformation merged;
    EXPECT_FALSE(merged.Latitude);
    EXPECT_FALSE(merged.Longitude);
    EXPECT_FALSE(merged.LastUpdated);
    EXPECT_TRUE(merged.Alerts.empty());
}

} // namespace
