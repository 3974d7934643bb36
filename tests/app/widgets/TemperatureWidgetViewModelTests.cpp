// SPDX-License-Identifier: MIT
#include "app/Widgets/Temperature/TemperatureWidgetViewModel.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Weather::Models::Implementation::TemperatureUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

// Marks a missing number in the helpers' parameters; Value turns it into nullopt before it reaches
// a point.
constexpr double None = std::numeric_limits<double>::quiet_NaN();

// Lets the helpers below take plain doubles with a default for "missing" while the points still
// receive a real nullopt.
std::optional<double> Value(double v)
{
    return std::isnan(v) ? std::nullopt : std::optional(v);
}

// Builds the record for the present moment. Its time may lie within an hour, such as 14:20, unlike
// the points of the hourly lists.
DetailedForecastPointPtr Current(QDateTime time, double temperature, double apparent = None,
                                 QString description = QStringLiteral("Clear sky"))
{
    auto point = std::make_shared<DetailedForecastPoint>();
    point->SetDateObject(time);
    point->SetTemperature(Value(temperature));
    point->SetApparentTemperature(Value(apparent));
    point->SetWeatherCodeValue(std::move(description));
    return point;
}

// DateObject decides which day the hour belongs to and DateValue is what the yesterday key is
// matched against, so both are made from the same time.
HourlyForecastPointPtr Hour(QDateTime time, double temperature, double dewPoint = None, bool isCurrent = false)
{
    auto point = std::make_shared<HourlyForecastPoint>();
    point->SetDateObject(time);
    point->SetDateValue(time.toString(QStringLiteral("yyyy-MM-ddTHH:mm")));
    point->SetTemperature(Value(temperature));
    point->SetDewPoint(Value(dewPoint));
    point->SetIsCurrent(isCurrent);
    return point;
}

QDateTime At(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
}

// All six fields are strings, so the order in the tests' brace lists must follow this one; the
// compiler would not notice a swap.
struct Shown {
    QString current, high, low, feelsLike, yesterday, dewPoint;
};

// The label in `where` tells the calls apart, since failures are reported at a line in this
// helper. An expected "" also accepts a null QString; tests that care about the difference use
// isNull().
void ExpectShown(const TemperatureWidgetViewModel &vm, const Shown &expected, const char *where)
{
    EXPECT_EQ(vm.CurrentTemperatureText(), expected.current) << where;
    EXPECT_EQ(vm.HighTempText(), expected.high) << where;
    EXPECT_EQ(vm.LowTempText(), expected.low) << where;
    EXPECT_EQ(vm.FeelsLikeText(), expected.feelsLike) << where;
    EXPECT_EQ(vm.YesterdayText(), expected.yesterday) << where;
    EXPECT_EQ(vm.DewPointText(), expected.dewPoint) << where;
}

// `vm` is new for each test and starts without unit, record or hours. The locale is changed for
// the whole process, so TearDown puts it back.
class TemperatureTile : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Today the 5th from 13:00 to 15:00 (14:00 current), then tomorrow's 00:00.
    static HourlyForecastList Today()
    {
        // New points are made on each call, so two calls give lists that look alike but count as
        // different inputs.
        return {Hour(At(5, 13), 12.4, 3), Hour(At(5, 14), 15.6, 4.4, true), Hour(At(5, 15), 9.5, 5),
                Hour(At(6, 0), 30, 6)};
    }

    TemperatureWidgetViewModel vm;
};

} // namespace

TEST_F(TemperatureTile, ShowsNowTodayAndYesterdayAtThisHour)
{
    vm.SetTemperatureUnit(TemperatureUnits::Celsius);
    // The hours on either side have other temperatures (1 and 2), so "8°" can only come from the
    // exact match at 14:00.
    vm.SetYesterdaysForecast({Hour(At(4, 13), 1), Hour(At(4, 14), 8.2), Hour(At(4, 15), 2)});
    vm.SetHourlyForecast(Today());
    vm.SetCurrentForecast(Current(At(5, 14, 20), 14.6, 13.2, QStringLiteral("Thunderstorm with slight hail")));

    // Tomorrow's 30 °C is not today's high; the yesterday key is 2024-03-04T14:00.
    ExpectShown(vm, {"15°", "16°", "10°", "13°", "8°", "4°"}, "Celsius");
    EXPECT_EQ(vm.CurrentForecastValue(), "Thunderstorm with slight");
    // The comparison values stay unrounded, where the texts would say 15 and 8.
    EXPECT_EQ(vm.CurrentTemperatureComparison(), 14.6);
    EXPECT_EQ(vm.YesterdayTemperatureComparison(), 8.2);
    // ASSERT, because the next line follows the pointer.
    ASSERT_TRUE(vm.YesterdayAtCurrentPoint());
    EXPECT_EQ(vm.YesterdayAtCurrentPoint()->DateValue(), "2024-03-04T14:00");

    vm.SetTemperatureUnit(TemperatureUnits::Fahrenheit);
    // The texts are worked out from the Celsius values and not from the rounded ones: 14.6 is
    // 58.28, shown as 58, while the rounded 15 would have given 59.
    ExpectShown(vm, {"58°", "60°", "49°", "56°", "47°", "40°"}, "Fahrenheit");
    EXPECT_EQ(vm.CurrentTemperatureComparison(), 14.6); // the arrow compares in °C
}

TEST_F(TemperatureTile, TemperaturesFollowTheUnitsRounding)
{
    struct Case { double celsius; TemperatureUnits unit; const char *text; };
    // A half is rounded away from zero, so -12.5 gives -13 and not -12.
    const Case cases[] = {
        {-0.3, TemperatureUnits::Celsius, "0°"},     // no negative zero
        {21.6, TemperatureUnits::Fahrenheit, "71°"}, // 70.88 is 70.9 first
        {-12.5, TemperatureUnits::Celsius, "-13°"},
    };
    for (const Case &c : cases) {
        vm.SetTemperatureUnit(c.unit);
        // The single hour is there because a run needs at least one hour of the record's day.
        vm.SetHourlyForecast({Hour(At(5, 14), c.celsius, None, true)});
        vm.SetCurrentForecast(Current(At(5, 14), c.celsius));
        EXPECT_EQ(vm.CurrentTemperatureText(), c.text) << c.celsius;
    }
}

TEST_F(TemperatureTile, TodayIsTheCurrentRecordsDayOfTheMonth)
{
    vm.SetTemperatureUnit(TemperatureUnits::Celsius);
    // The list spans midnight: the hours of the 31st and of the 1st.
    vm.SetHourlyForecast({Hour(QDateTime(QDate(2024, 3, 31), QTime(23, 0)), 5),
                          Hour(QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 1, 0, true),
                          Hour(QDateTime(QDate(2024, 4, 1), QTime(1, 0)), -2),
                          Hour(QDateTime(QDate(2024, 5, 1), QTime(0, 0)), 20)}); // another month's 1st
    vm.SetCurrentForecast(Current(QDateTime(QDate(2024, 4, 1), QTime(0, 30)), 1));
    // Only the day of the month is compared, so the 20 of 1 May counts beside the 1 and -2 of 1
    // April, while the 5 of 31 March does not.
    EXPECT_EQ(vm.HighTempText(), "20°");
    EXPECT_EQ(vm.LowTempText(), "-2°");
    // No list for yesterday was given, so there is no point to find.
    EXPECT_EQ(vm.YesterdayAtCurrentPoint(), nullptr);

    // With the record on the 31st only the 23:00 hour belongs to its day, which makes it both high
    // and low.
    vm.SetCurrentForecast(Current(QDateTime(QDate(2024, 3, 31), QTime(23, 30)), 5));
    EXPECT_EQ(vm.HighTempText(), "5°");
    EXPECT_EQ(vm.LowTempText(), "5°");
}

TEST_F(TemperatureTile, YesterdayKeepsItsTextWhenNoPointMatches)
{
    // The key is one day back with the minutes cut off: 14:20 on the 5th becomes 14:00 on the 4th.
    EXPECT_EQ(TemperatureWidgetViewModel::YesterdayKey(At(5, 14, 20)), "2024-03-04T14:00");
    // The step back crosses into February of a leap year, and 0:59 is cut to 0:00, not rounded up
    // to 1:00.
    EXPECT_EQ(TemperatureWidgetViewModel::YesterdayKey(QDateTime(QDate(2024, 3, 1), QTime(0, 59))),
              "2024-02-29T00:00");
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG"))); // the key is not written in local digits
    EXPECT_EQ(TemperatureWidgetViewModel::YesterdayKey(At(5, 9)), "2024-03-04T09:00");
    // Put back at once, because the rest of the test compares texts formatted in the default
    // locale.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));

    vm.SetTemperatureUnit(TemperatureUnits::Celsius);
    vm.SetYesterdaysForecast({Hour(At(4, 14), 8)});
    vm.SetHourlyForecast(Today());
    vm.SetCurrentForecast(Current(At(5, 14), 14));
    EXPECT_EQ(vm.YesterdayText(), "8°");

    // An hour that yesterday's list lacks: the point becomes none, the texts stay.
    vm.SetCurrentForecast(Current(At(5, 15), 14));
    EXPECT_EQ(vm.YesterdayAtCurrentPoint(), nullptr);
    EXPECT_EQ(vm.YesterdayText(), "8°");
    // The comparison value stays together with its text, although the point they came from is
    // gone.
    EXPECT_EQ(vm.YesterdayTemperatureComparison(), 8);

    // An empty list leaves even the point alone.
    const HourlyForecastPointPtr chosen = Hour(At(4, 15), 3);
    // The point was already none, so a marker is set by hand: only then can "left alone" be told
    // from "set to none".
    vm.SetYesterdayAtCurrentPoint(chosen);
    vm.SetYesterdaysForecast({});
    EXPECT_EQ(vm.YesterdayAtCurrentPoint(), chosen);
    EXPECT_EQ(vm.YesterdayText(), "8°");

    // A matching point without a temperature: an empty text and a comparison of 0.
    vm.SetYesterdaysForecast({Hour(At(4, 15), None)});
    // The record of 15:00 is still in place, so the new list matches at once. Unlike a failed
    // search, a match without a temperature overwrites the text.
    EXPECT_EQ(vm.YesterdayText(), "");
    EXPECT_EQ(vm.YesterdayTemperatureComparison(), 0);
}

TEST_F(TemperatureTile, RunsStopWithoutTheirInputs)
{
    vm.SetTemperatureUnit(TemperatureUnits::Celsius);
    vm.SetCurrentForecast(Current(At(5, 14), 14));
    EXPECT_TRUE(vm.CurrentTemperatureText().isNull()); // no hours yet
    // The record that arrived first is kept, and the hours start the run it was waiting for.
    vm.SetHourlyForecast(Today());
    EXPECT_EQ(vm.CurrentTemperatureText(), "14°");

    struct Case { const char *name; DetailedForecastPointPtr current; HourlyForecastList hours; };
    // Each case blocks the run at another point. If one got through, the last two would show 30°
    // as the current temperature, and the last one 40° as the high instead of 16°.
    const Case cases[] = {
        {"record without a time", std::make_shared<DetailedForecastPoint>(), Today()},
        {"no hour of today", Current(At(7, 14), 30), Today()},
        {"today's first hour without a temperature", Current(At(5, 14), 30),
         {Hour(At(5, 13), None), Hour(At(5, 14), 40, 1, true)}},
    };
    for (const Case &c : cases) {
        // The hours go in first and may start a run with the record still held. In the first case
        // that is the 14° record with the same hours, so the expected texts do not change.
        vm.SetHourlyForecast(c.hours);
        vm.SetCurrentForecast(c.current);
        EXPECT_EQ(vm.CurrentTemperatureText(), "14°") << c.name;
        EXPECT_EQ(vm.HighTempText(), "16°") << c.name;
    }
}

TEST_F(TemperatureTile, DescriptionsDewPointAndUnitlessTexts)
{
    struct Case { const char *description, *shown; };
    // At most three words are kept and joined by single spaces, so runs of spaces shrink. A text
    // of spaces alone has no words and is passed on as it is.
    const Case cases[] = {
        {"Thunderstorm with slight hail", "Thunderstorm with slight"},
        {"Overcast", "Overcast"},
        {"Rain  showers   slight and more", "Rain showers slight"},
        {"   ", "   "},
        {"", ""},
    };
    // No unit is set yet on purpose: the loop shows that the description does not wait for one.
    vm.SetHourlyForecast(Today());
    for (const Case &c : cases) {
        vm.SetCurrentForecast(Current(At(5, 14), 14, None, QString::fromLatin1(c.description)));
        EXPECT_EQ(vm.CurrentForecastValue(), c.shown) << c.description;
    }
    // Until a unit is chosen every temperature is empty while the description shows.
    ExpectShown(vm, {"", "", "", "", QString(), ""}, "no unit");

    // A current hour missing from the list leaves the dew point empty.
    vm.SetTemperatureUnit(TemperatureUnits::Celsius);
    // Setting the unit is enough to fill in the texts; 4.4 is shown as 4.
    EXPECT_EQ(vm.DewPointText(), "4°");
    // The 14:00 hour is in the list but not flagged as current. The dew point goes by the flag and
    // not by the time, and its text is cleared instead of kept.
    vm.SetHourlyForecast({Hour(At(5, 13), 12), Hour(At(5, 14), 15)});
    EXPECT_EQ(vm.DewPointText(), "");
}

TEST_F(TemperatureTile, TheSameInputsAgainAreNoChange)
{
    const HourlyForecastList hours = Today();
    vm.SetHourlyForecast(hours);
    QSignalSpy changes(&vm, &TemperatureWidgetViewModel::HourlyForecastChanged);
    // The list holds the same shared points as before, so nothing is announced.
    vm.SetHourlyForecast(hours);
    EXPECT_EQ(changes.count(), 0);
    // Today() makes new points with equal contents, and that counts as a change.
    vm.SetHourlyForecast(Today());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(TemperatureTile, ARunSetsItsPropertiesInItsFixedOrder)
{
    vm.SetTemperatureUnit(TemperatureUnits::Celsius);
    vm.SetYesterdaysForecast({Hour(At(4, 14), 8)});
    vm.SetHourlyForecast(Today());
    // Connected only after the other inputs are in, so the list records just what the last setter
    // causes.
    QStringList order;
    QObject::connect(&vm, &TemperatureWidgetViewModel::PropertyChanged,
                     [&order](QObject *, const QString &name) { order.append(name); });
    // This is the first record, so no run has filled the properties before. The apparent
    // temperature of 12 gives FeelsLikeText a value to change to.
    vm.SetCurrentForecast(Current(At(5, 14), 14, 12));
    // The setter announces its own property before the run begins. Comparing the whole list fixes
    // the number of notifications as well as their order, so a property set twice or added to the
    // run fails here.
    EXPECT_EQ(order, QStringList({"CurrentForecast", "CurrentTemperatureText", "CurrentTemperatureComparison",
                                  "CurrentForecastValue", "HighTempText", "LowTempText", "FeelsLikeText",
                                  "YesterdayAtCurrentPoint", "YesterdayText", "YesterdayTemperatureComparison",
                                  "DewPointText"}));
}
