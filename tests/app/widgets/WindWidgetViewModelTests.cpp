// SPDX-License-Identifier: MIT
#include "app/Widgets/Wind/WindIndicatorPlacement.h"
#include "app/Widgets/Wind/WindWidgetViewModel.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Weather::Models::Implementation::WindSpeedUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint;

namespace {

// A nullopt is handed on as a missing reading, which the view model treats differently from 0.
DetailedForecastPointPtr Current(std::optional<double> speed, std::optional<int> direction, std::optional<double> gust)
{
    auto point = std::make_shared<DetailedForecastPoint>();
    point->SetWindSpeed(speed);
    point->SetWindDirection(direction);
    point->SetWindGust(gust);
    return point;
}

// Gives each test a new view model without a record, and the en_US separators that the expected
// texts are written with.
class WindTile : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Both inputs are set before Update, because the setters alone recompute no text.
    void Show(DetailedForecastPointPtr record, OptionalWindSpeedUnits unit)
    {
        vm.SetCurrentForecast(std::move(record));
        vm.SetWindSpeedUnit(unit);
        vm.Update();
    }

    WindWidgetViewModel vm;
};

} // namespace

// Calls the static function with fractional degrees, which a record's whole degrees cannot reach,
// to test the exact bounds.
TEST(WindDirection, SectorsAndTheirInclusiveUpperBounds)
{
    struct Case { double degrees; const char *text; };
    // Sixteen sectors of 22.5 degrees are centred on their compass points, and the upper bound
    // belongs to the lower sector: 11.25 is still NORTH and 11.26 is N-NE. NORTH has two parts, up
    // to 11.25 and above 348.75.
    const Case cases[] = {
        {0, "NORTH"}, {11.25, "NORTH"}, {11.26, "N-NE"}, {33.75, "N-NE"}, {56.25, "NORTHEAST"},
        {78.75, "E-NE"}, {90, "EAST"}, {101.25, "EAST"}, {123.75, "E-SE"}, {146.25, "SOUTHEAST"},
        {168.75, "S-SE"}, {191.25, "SOUTH"}, {191.26, "S-SW"}, {213.75, "S-SW"}, {236.25, "SOUTHWEST"},
        {258.75, "W-SW"}, {270, "WEST"}, {281.25, "WEST"}, {303.75, "W-NW"}, {326.25, "NORTHWEST"},
        {348.75, "N-NW"}, {348.76, "NORTH"}, {359.9, "NORTH"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindWidgetViewModel::GetDirectionText(c.degrees), c.text) << c.degrees;
    EXPECT_EQ(WindWidgetViewModel::GetDirectionText(std::nullopt), "-");
}

TEST_F(WindTile, WholeDegreesAreNormalisedBeforeTheirSectorIsNamed)
{
    struct Case { int degrees; const char *text; };
    // Full turns are added or taken off first: 450 becomes 90, EAST, and -400 becomes 320,
    // NORTHWEST. 11 and 12, or 348 and 349, are the whole degrees on either side of a bound.
    const Case cases[] = {
        {0, "NORTH"}, {11, "NORTH"}, {12, "N-NE"}, {191, "SOUTH"}, {192, "S-SW"}, {348, "N-NW"},
        {349, "NORTH"}, {-10, "NORTH"}, {-90, "WEST"}, {370, "NORTH"}, {450, "EAST"}, {-400, "NORTHWEST"},
    };
    for (const Case &c : cases) {
        Show(Current(10, c.degrees, 20), WindSpeedUnits::KmHr);
        EXPECT_EQ(vm.WindDirectionText(), c.text) << c.degrees;
    }
    EXPECT_EQ(WindWidgetViewModel::NormalizeDirection(-10), 350);
    // Two full turns give 0 and not 360, so north has one value.
    EXPECT_EQ(WindWidgetViewModel::NormalizeDirection(720), 0);
}

TEST_F(WindTile, SpeedAndGustInEachUnit)
{
    struct Case { OptionalWindSpeedUnits unit; const char *speed, *unitText, *gust; };
    // Records hold km/h, so KmHr leaves 10 as it is. The others convert it: 10 / 1.609 is 6.2 mph
    // and 10 / 3.6 is 2.8 m/s. The gust goes through the same conversion, 25 / 3.6 giving 6.9.
    const Case cases[] = {
        {WindSpeedUnits::Mph, "6.2", "MPH", "15.5 MPH"},
        {WindSpeedUnits::FtSec, "9.1", "FT/SEC", "22.8 FT/SEC"},
        {WindSpeedUnits::MSec, "2.8", "M/SEC", "6.9 M/SEC"},
        {WindSpeedUnits::KmHr, "10.0", "KPH", "25.0 KPH"},
        {WindSpeedUnits::Knots, "5.4", "KNOTS", "13.5 KNOTS"},
        // No unit: the conversion gives 0, and the gust keeps its separating space.
        {std::nullopt, "0.0", "", "0.0 "},
    };
    for (const Case &c : cases) {
        Show(Current(10, 180, 25), c.unit);
        EXPECT_EQ(vm.WindSpeedText(), c.speed) << c.unitText;
        EXPECT_EQ(vm.WindSpeedUnitText(), c.unitText);
        EXPECT_EQ(vm.WindGustText(), c.gust) << c.unitText;
        // Depends on the record having a speed and not on the unit, so it also holds for the row
        // without one.
        EXPECT_TRUE(vm.ValidDataIsVisible());
        EXPECT_FALSE(vm.InvalidDataBlockIsVisible());
    }
}

TEST_F(WindTile, SpeedIsGroupedInTheCurrentCulture)
{
    // Large enough to need a thousands separator, and rounded to one decimal: 1234.56 becomes
    // 1,234.6.
    Show(Current(1234.56, 0, 1234.56), WindSpeedUnits::KmHr);
    EXPECT_EQ(vm.WindSpeedText(), "1,234.6");
    EXPECT_EQ(vm.WindGustText(), "1,234.6 KPH");
    // The record stays the same, so Update must format it anew with the default locale of the
    // moment; German swaps the two separators.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    vm.Update();
    EXPECT_EQ(vm.WindSpeedText(), "1.234,6");
}

TEST_F(WindTile, MissingValuesAndRecords)
{
    // Before any record nothing is shown at all.
    vm.Update();
    // Both flags are false, which tells "no record yet" from a record without a speed, where the
    // second one is true.
    EXPECT_FALSE(vm.ValidDataIsVisible());
    EXPECT_FALSE(vm.InvalidDataBlockIsVisible());
    EXPECT_TRUE(vm.WindSpeedText().isNull());

    // No speed: the "No Data" block, while direction and gust still come from the record.
    Show(Current(std::nullopt, 90, 30), WindSpeedUnits::KmHr);
    EXPECT_FALSE(vm.ValidDataIsVisible());
    EXPECT_TRUE(vm.InvalidDataBlockIsVisible());
    // The unit goes away together with the speed, so no lone "KPH" is left in the dial.
    EXPECT_EQ(vm.WindSpeedText(), "");
    EXPECT_EQ(vm.WindSpeedUnitText(), "");
    EXPECT_EQ(vm.WindDirectionText(), "EAST");
    EXPECT_EQ(vm.WindGustText(), "30.0 KPH");

    Show(Current(12, std::nullopt, std::nullopt), WindSpeedUnits::KmHr);
    EXPECT_EQ(vm.WindDirectionText(), "-");
    EXPECT_EQ(vm.WindGustText(), "No data");

    // Setting an input alone recomputes nothing; a record going away keeps the texts.
    vm.SetWindSpeedUnit(WindSpeedUnits::Mph);
    // Still the km/h figure: the new unit waits for the next Update.
    EXPECT_EQ(vm.WindSpeedText(), "12.0");
    Show(nullptr, WindSpeedUnits::Mph);
    // Show does call Update here, with mph set. 12 km/h would read 7.5, so the unchanged "12.0"
    // shows that without a record nothing is recomputed.
    EXPECT_EQ(vm.WindSpeedText(), "12.0");
    EXPECT_TRUE(vm.ValidDataIsVisible());
}

TEST(WindIndicatorLayout, ArrowSitsOnItsCircleAndPointsAtTheCentre)
{
    // A 110 by 110 canvas and a 13 by 13 arrowhead: the centred corner is (48.5, 48.5).
    const QSizeF canvas(110, 110), arrow(13, 13);
    struct Case { int degrees; double left, top, rotation; };
    // With a = degrees - 90, the corner is 48.5 + 40 cos a, 48.5 + 40 sin a and the rotation is a
    // + 225. For 45 degrees a is -45, giving 76.784, 20.216 and 180. 450 loses a full turn first,
    // but -90 stays negative, hence 45 where 270 gives 405.
    const Case cases[] = {
        {0, 48.5, 8.5, 135},      // above the centre, tip pointing down
        {90, 88.5, 48.5, 225},    // right of it (a = 0), tip pointing left
        {180, 48.5, 88.5, 315},   // below, tip up
        {270, 8.5, 48.5, 405},    // left (a = 180), tip right
        {-90, 8.5, 48.5, 45},     // the same place through a = -180
        {450, 88.5, 48.5, 225},   // a = 0
        {45, 76.784, 20.216, 180}, // upper right
    };
    for (const Case &c : cases) {
        const WindIndicatorPlacement p = WindIndicatorLayout::Place(c.degrees, canvas, arrow);
        // The diagonal case is written with three decimals, which sets the tolerance for the whole
        // table.
        EXPECT_NEAR(p.Left, c.left, 1e-3) << c.degrees;
        EXPECT_NEAR(p.Top, c.top, 1e-3) << c.degrees;
        EXPECT_EQ(p.Rotation, c.rotation) << c.degrees;
    }
    // The placement follows the canvas's centre when the tile is resized.
    const WindIndicatorPlacement wide = WindIndicatorLayout::Place(0, QSizeF(200, 120), arrow);
    // The centred corner is now ((200 - 13) / 2, (120 - 13) / 2) = (93.5, 53.5), and north takes
    // the radius of 40 off the top, giving 13.5.
    EXPECT_NEAR(wide.Left, 93.5, 1e-9);
    EXPECT_NEAR(wide.Top, 13.5, 1e-9);
}
