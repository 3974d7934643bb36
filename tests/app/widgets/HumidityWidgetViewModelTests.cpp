// SPDX-License-Identifier: MIT
#include "app/Widgets/Humidity/HumidityWidgetViewModel.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Weather::Models::Implementation::SoilMoistureUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

// NaN marks a missing humidity, so the case tables can keep plain doubles. Value() turns it into
// an empty optional before it reaches a point.
constexpr double None = std::numeric_limits<double>::quiet_NaN();

// The check needs std::isnan: NaN compares unequal even to itself, so v == None would be false for
// every input.
std::optional<double> Value(double v)
{
    return std::isnan(v) ? std::nullopt : std::optional(v);
}

// The default time is 14:15, which belongs to the 14:00 entry of the day before. Passing an
// invalid QDateTime() skips SetDateObject altogether, which gives a point without a time.
DetailedForecastPointPtr Current(double humidity, QDateTime time = QDateTime(QDate(2024, 3, 14), QTime(14, 15)))
{
    auto point = std::make_shared<DetailedForecastPoint>();
    point->SetRelativeHumidity(Value(humidity));
    if (time.isValid())
        point->SetDateObject(time);
    return point;
}

HourlyForecastPointPtr Hour(const char *dateValue, double humidity)
{
    auto point = std::make_shared<HourlyForecastPoint>();
    point->SetDateValue(QString::fromLatin1(dateValue));
    point->SetRelativeHumidity(Value(humidity));
    return point;
}

// GoogleTest builds a new fixture for each test, so every test starts with a fresh view model.
// Within one test the state carries over from step to step, and several checks below depend on
// that.
class HumidityTile : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    HumidityWidgetViewModel vm;
};

} // namespace

// The point carries a percentage in every row, and the unit decides the scale. On Index both value
// and maximum are divided by 100: 62.5 becomes 0.625 of 1, written "0,625" in German.
TEST_F(HumidityTile, TheGaugeFollowsTheScale)
{
    struct Case {
        const char *locale;
        double humidity;
        std::optional<SoilMoistureUnits> unit;
        double max, value;
        const char *label;
    };
    const Case cases[] = {
        {"en_US", 65, SoilMoistureUnits::Percent, 100, 65, "65%"},
        {"en_US", 65, SoilMoistureUnits::Index, 1, 0.65, "0.65"}, // no "%" on the index scale
        {"en_US", 62.5, SoilMoistureUnits::Percent, 100, 62.5, "62.5%"},
        {"de_DE", 62.5, SoilMoistureUnits::Percent, 100, 62.5, "62,5%"},
        {"de_DE", 62.5, SoilMoistureUnits::Index, 1, 0.625, "0,625"},
        {"en_US", 100, SoilMoistureUnits::Index, 1, 1, "1"},
        {"en_US", None, SoilMoistureUnits::Percent, 100, 0, "0%"},   // no humidity reads as 0
        {"en_US", 65, std::nullopt, 100, 65, "65%"},                 // no unit yet: the percent scale
    };
    for (const Case &c : cases) {
        // The locale comes first because the label is formatted with the decimal sign of the
        // default locale when UpdateChart() builds the series.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        vm.SetSoilMoistureUnit(c.unit);
        vm.SetCurrentForecast(Current(c.humidity));
        vm.UpdateChart();
        EXPECT_EQ(vm.MaxValue(), c.max) << c.label;
        // Compared with a small tolerance, since 0.65 and 0.625 come from a scaling and 0.65 has
        // no exact binary form.
        EXPECT_DOUBLE_EQ(vm.Series().Value, c.value) << c.label;
        EXPECT_EQ(vm.Series().Label, c.label);
    }
}

// The colour setters store values that UpdateChart() copies into the series. A new colour
// therefore shows only after another build.
TEST_F(HumidityTile, TheGaugeTakesTheColoursWhenItIsBuilt)
{
    vm.UpdateChart(); // no current conditions: nothing is built
    EXPECT_EQ(vm.Series(), HumidityGaugeSeries());

    vm.SetCurrentForecast(Current(40));
    vm.SetGaugeFillColor(0xFF63DFD7);
    vm.SetGaugeLabelColor(0xFFFFFFFF);
    vm.SetGaugeBackgroundColor(0x33426C95);
    vm.UpdateChart();
    EXPECT_EQ(vm.Series().FillColor, QColor::fromRgba(0xFF63DFD7));
    EXPECT_EQ(vm.Series().LabelColor, QColor::fromRgba(0xFFFFFFFF));
    // The value is 0xAARRGGBB with an alpha of 0x33. QColor::fromRgba keeps that alpha, while the
    // QColor constructor taking a QRgb would ignore it and make the colour opaque.
    EXPECT_EQ(vm.Series().BackgroundColor, QColor::fromRgba(0x33426C95));

    vm.SetGaugeFillColor(0xFF000000);
    EXPECT_EQ(vm.Series().FillColor, QColor::fromRgba(0xFF63DFD7)); // until the next build
    vm.UpdateChart();
    EXPECT_EQ(vm.Series().FillColor, QColor::fromRgba(0xFF000000));
}

// Of the three hours only 14:00 fits 14:15 on the next day. The neighbours hold 70 and 50, so
// picking the wrong hour would change both the text and the comparison value.
TEST_F(HumidityTile, YesterdayAtThisHour)
{
    vm.SetYesterdaysForecast({Hour("2024-03-13T13:00", 70), Hour("2024-03-13T14:00", 62.46), Hour("2024-03-13T15:00", 50)});
    vm.SetCurrentForecast(Current(70)); // 14 March, 14:15
    vm.UpdateYesterday();
    ASSERT_TRUE(vm.YesterdayAtCurrentPoint());
    EXPECT_EQ(vm.YesterdayAtCurrentPoint()->DateValue(), "2024-03-13T14:00");
    EXPECT_EQ(vm.YesterdayText(), "Yesterday at this time: 62.5%");
    EXPECT_EQ(vm.CurrentHumidityComparison(), 70);
    // The comparison value stays unrounded at 62.46; only the text is rounded to 62.5%.
    EXPECT_EQ(vm.YesterdayHumidityComparison(), 62.46);

    struct Case { double humidity; const char *text; };
    // A half rounds up: 0.25 is exact in binary and gives 0.3, where rounding to even would give
    // 0.2. A trailing zero is dropped, so 99.96 becomes "100%" and not "100.0%". A missing
    // humidity leaves just the sign.
    const Case cases[] = {{62, "62%"}, {62.45, "62.5%"}, {0.25, "0.3%"}, {99.96, "100%"}, {None, "%"}};
    for (const Case &c : cases)
        EXPECT_EQ(HumidityWidgetViewModel::FormatYesterday(Value(c.humidity)),
                  "Yesterday at this time: " + QString::fromLatin1(c.text))
            << c.humidity;
    // Only the number follows the locale; the sentence around it stays English.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(HumidityWidgetViewModel::FormatYesterday(62.46), "Yesterday at this time: 62,5%");
}

// The first match stores 50 and 60, and each later step checks which of these values survive when
// no match is found.
TEST_F(HumidityTile, YesterdayKeepsItsValuesWithoutAMatch)
{
    vm.SetYesterdaysForecast({Hour("2024-03-13T14:00", 60)});
    vm.SetCurrentForecast(Current(50));
    vm.UpdateYesterday();
    EXPECT_EQ(vm.YesterdayText(), "Yesterday at this time: 60%");

    // An hour that yesterday's list lacks: the point is none, the comparison and text stay.
    vm.SetCurrentForecast(Current(55, QDateTime(QDate(2024, 3, 14), QTime(16, 0))));
    // Today's value still moves to 55 here, because there is a list and a time to search with. The
    // cases below lack one of these and leave even that value alone.
    vm.UpdateYesterday();
    EXPECT_EQ(vm.YesterdayAtCurrentPoint(), nullptr);
    EXPECT_EQ(vm.CurrentHumidityComparison(), 55);
    EXPECT_EQ(vm.YesterdayHumidityComparison(), 60);
    EXPECT_EQ(vm.YesterdayText(), "Yesterday at this time: 60%");

    // The rows run on the same view model and must all leave the 55 and 60% from above. Their own
    // numbers, 80 and 10, differ from these so that an unwanted update would show.
    struct Case { const char *name; HourlyForecastList yesterday; DetailedForecastPointPtr current; };
    const Case cases[] = {
        {"empty list", {}, Current(80)},
        {"no current conditions", {Hour("2024-03-13T14:00", 10)}, nullptr},
        {"current conditions without a time", {Hour("2024-03-13T14:00", 10)}, Current(80, QDateTime())},
    };
    for (const Case &c : cases) {
        vm.SetYesterdaysForecast(c.yesterday);
        vm.SetCurrentForecast(c.current);
        vm.UpdateYesterday();
        EXPECT_EQ(vm.CurrentHumidityComparison(), 55) << c.name; // not even today's value moves
        EXPECT_EQ(vm.YesterdayText(), "Yesterday at this time: 60%") << c.name;
    }
}

// The entry has the right hour but lies two days back, so the date must match as well as the hour.
TEST_F(HumidityTile, UntilAPointMatchesTheLineIsEmpty)
{
    vm.SetYesterdaysForecast({Hour("2024-03-12T14:00", 60)});
    vm.SetCurrentForecast(Current(50));
    // Update() covers the gauge too: the label is built here without a separate UpdateChart(), and
    // on the percent scale since no unit was set.
    vm.Update();
    // isNull() is stricter than isEmpty(): the text must never have been set, not merely be "".
    EXPECT_TRUE(vm.YesterdayText().isNull());
    EXPECT_EQ(vm.YesterdayHumidityComparison(), 0);
    EXPECT_EQ(vm.Series().Label, "50%");
}
