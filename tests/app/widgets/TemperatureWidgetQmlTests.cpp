// SPDX-License-Identifier: MIT
#include "TileScene.h"

#include "app/Widgets/Temperature/TemperatureWidgetViewModel.h"

#include <QLocale>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Weather::Models::Implementation::TemperatureUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

// The time is stored both as an object and as ISO text, from one QDateTime so that the two agree;
// yesterday's hour is found by the text.
HourlyForecastPointPtr Hour(int day, int hour, double temperature, double dewPoint, bool isCurrent = false)
{
    auto point = std::make_shared<HourlyForecastPoint>();
    const QDateTime time(QDate(2024, 3, day), QTime(hour, 0));
    point->SetDateObject(time);
    point->SetDateValue(time.toString(QStringLiteral("yyyy-MM-ddTHH:mm")));
    point->SetTemperature(temperature);
    point->SetDewPoint(dewPoint);
    point->SetIsCurrent(isCurrent);
    return point;
}

class TemperatureTileLayout : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(TemperatureTileLayout, ShowsTheRecordsTextsAndFollowsAChange)
{
    TileScene tile("CURRENT FORECAST", "/Resources/Panel_icons/temp.svg", "TemperatureWidget { objectName: \"tile\" }", {340, 260});
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();

    // The tile is given a plain pointer to this record further down, so the variable has to keep
    // it alive while the tile reads it.
    auto current = std::make_shared<DetailedForecastPoint>();
    current->SetDateObject(QDateTime(QDate(2024, 3, 5), QTime(14, 20)));
    current->SetTemperature(21.6);
    current->SetApparentTemperature(20.1);
    current->SetWeatherCode(95);
    current->SetWeatherCodeValue(QStringLiteral("Thunderstorm with slight hail"));
    tile.Set("temperatureUnit", QVariant::fromValue(TemperatureUnits::Fahrenheit));
    // Only yesterday's 14:00 is supplied: the current time of 14:20 is cut to the full hour before
    // the search.
    tile.Set("yesterdaysForecast", QVariant::fromValue(HourlyForecastList{Hour(4, 14, 25, 10)}));
    tile.Set("hourlyForecast", QVariant::fromValue(HourlyForecastList{
                                   Hour(5, 13, 18, 9), Hour(5, 14, 22.4, 9.5, true), Hour(5, 15, 12, 8)}));
    tile.Set("currentForecast", QVariant::fromValue(current.get()));

    // 21.6 °C is 70.88 °F, shown as 71. High and low come from today's hours and not from the
    // record: 22.4 °C is 72.32 °F and 12 °C is 53.6 °F.
    EXPECT_EQ(tile.Text("current"), "71°");
    // The description is cut to its first three words.
    EXPECT_EQ(tile.Text("description"), "Thunderstorm with slight");
    EXPECT_EQ(tile.Text("high"), "72°");
    EXPECT_EQ(tile.Text("low"), "54°");
    // The dew point is that of the hour flagged as current: 9.5 °C is 49.1 °F.
    EXPECT_EQ(tile.Text("dewPoint"), "49°");
    EXPECT_EQ(tile.Text("yesterday"), "77°");
    EXPECT_EQ(tile.Text("feelsLike"), "68°");
    // Warmer yesterday: the arrow points up from now to yesterday.
    EXPECT_EQ(tile.scene.Find("yesterdayArrow")->property("path").toString(), "qrc:/Resources/arrow-up.svg");
    EXPECT_TRUE(tile.scene.Find("weatherImage")->property("source").toString().endsWith(".png"));
    tile.scene.SavePng("temperature-tile.png");

    // The tile takes the plain number as well as the enum, and all the texts are converted again
    // from the stored Celsius values: 22.4 becomes "22°".
    tile.Set("temperatureUnit", 1); // Celsius, as the preferences give it
    EXPECT_EQ(tile.Text("current"), "22°");
    EXPECT_EQ(tile.Text("high"), "22°");
    EXPECT_EQ(tile.Text("yesterday"), "25°");
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}
