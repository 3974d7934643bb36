// SPDX-License-Identifier: MIT
#include "TileScene.h"

#include "weather/Models/Implementation/Units.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"

#include <QLocale>

#include <cmath>
#include <memory>
#include <numbers>

using Corvanel::Weather::Models::Implementation::WindSpeedUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint;

namespace {

// Passes the three optionals on as they are, so nullopt gives a record that lacks that reading,
// which is not the same as a reading of 0.
std::shared_ptr<DetailedForecastPoint> Current(std::optional<double> speed, std::optional<int> direction,
                                               std::optional<double> gust)
{
    auto point = std::make_shared<DetailedForecastPoint>();
    point->SetWindSpeed(speed);
    point->SetWindDirection(direction);
    point->SetWindGust(gust);
    return point;
}

// The variant holds the plain pointer from get(), so it does not itself keep the record alive.
QVariant AsInput(const std::shared_ptr<DetailedForecastPoint> &point)
{
    return QVariant::fromValue(point.get()); // as a page hands over vm.CurrentForecast
}

// The arrowhead's centre relative to its canvas's centre.
QPointF ArrowOffset(const TileScene &tile)
{
    // x and y are the arrowhead's top left corner. Half its size is added to reach its middle, and
    // half the canvas is taken off to make the canvas's centre (0, 0). y grows downwards, so north
    // is negative.
    QQuickItem *canvas = tile.scene.Find(QStringLiteral("WindIndicatorCanvas"));
    QQuickItem *arrow = tile.scene.Find(QStringLiteral("WindIndicator"));
    return QPointF(arrow->x() + arrow->width() / 2 - canvas->width() / 2,
                   arrow->y() + arrow->height() / 2 - canvas->height() / 2);
}

// Speeds and gusts are formatted for the default locale, so it is set to en_US for the test and
// back to C afterwards.
class WindTileLayout : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(WindTileLayout, ShowsTheRecordsTextsAndFollowsAChange)
{
    TileScene tile("WIND", "/Resources/Panel_icons/weather-windy.svg", "WindWidget { objectName: \"tile\" }");
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    // Before a record neither the speed nor "No Data" shows, and there is no arrowhead.
    EXPECT_FALSE(tile.Visible("ValidDataDisplay"));
    // Hidden as well, because "No Data" is meant for a record without a speed and not for having
    // no record.
    EXPECT_FALSE(tile.Visible("noData"));
    EXPECT_FALSE(tile.Visible("WindIndicator"));

    // 200 degrees lies between 191.25 and 213.75, the sector named S-SW.
    const auto record = Current(12.5, 200, 30.2);
    tile.Set("windSpeedUnit", QVariant::fromValue(WindSpeedUnits::KmHr));
    tile.Set("currentForecast", AsInput(record));
    EXPECT_EQ(tile.Text("speed"), "12.5");
    // The speed has its unit in an item of its own, while the gust carries it in the same text.
    EXPECT_EQ(tile.Text("speedUnit"), "KPH");
    EXPECT_EQ(tile.Text("direction"), "S-SW");
    EXPECT_EQ(tile.Text("gust"), "30.2 KPH");
    EXPECT_TRUE(tile.Visible("ValidDataDisplay"));
    EXPECT_FALSE(tile.Visible("noData"));
    EXPECT_TRUE(tile.Visible("WindIndicator"));
    tile.scene.SavePng("wind-tile.png");

    tile.Set("windSpeedUnit", 0); // mph, as the preferences give it
    // The same record is converted again when only the unit changes: 12.5 km/h / 1.609 is 7.8 mph,
    // and 30.2 km/h is 18.8 mph.
    EXPECT_EQ(tile.Text("speed"), "7.8");
    EXPECT_EQ(tile.Text("gust"), "18.8 MPH");

    // Without a speed: "No Data" in the dial, the rest still from the record.
    tile.Set("currentForecast", AsInput(Current(std::nullopt, 90, std::nullopt)));
    EXPECT_TRUE(tile.Visible("noData"));
    EXPECT_FALSE(tile.Visible("ValidDataDisplay"));
    // The direction does not depend on the speed, so 90 degrees is still named while the dial has
    // nothing to show.
    EXPECT_EQ(tile.Text("direction"), "EAST");
    EXPECT_EQ(tile.Text("gust"), "No data");
    tile.scene.SavePng("wind-tile-no-speed.png");
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}

TEST_F(WindTileLayout, ArrowheadSitsOnItsCircleAtTheWindsCompassPoint)
{
    TileScene tile("WIND", "/Resources/Panel_icons/weather-windy.svg", "WindWidget { objectName: \"tile\" }");
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    QQuickItem *arrow = tile.scene.Find(QStringLiteral("WindIndicator"));
    tile.Set("windSpeedUnit", 3);

    struct Case { int degrees; double dx, dy, rotation; };
    // The middle of the arrowhead is at 40 sin d, -40 cos d and its rotation is d + 135. For 45
    // degrees that is (28.28, -28.28) and 180. The rotation is not brought below 360, so 270 gives
    // 405 while -90, the same place, gives 45.
    const Case cases[] = {
        {0, 0, -40, 135},   // from the north: above the centre, tip pointing down
        {90, 40, 0, 225},   // from the east: right of it
        {180, 0, 40, 315},
        {270, -40, 0, 405}, // tip pointing right
        {-90, -40, 0, 45},
        {45, 40 * std::numbers::sqrt2 / 2, -40 * std::numbers::sqrt2 / 2, 180},
    };
    for (const Case &c : cases) {
        const auto record = Current(10, c.degrees, 12);
        tile.Set("currentForecast", AsInput(record));
        const QPointF offset = ArrowOffset(tile);
        // The offsets get a small tolerance because the diagonal one is irrational. The rotations
        // are whole degrees and are compared directly.
        EXPECT_NEAR(offset.x(), c.dx, 1e-6) << c.degrees;
        EXPECT_NEAR(offset.y(), c.dy, 1e-6) << c.degrees;
        EXPECT_EQ(arrow->rotation(), c.rotation) << c.degrees;
        EXPECT_TRUE(arrow->isVisible());
        if (c.degrees == 270)
            tile.scene.SavePng("wind-tile-west.png");
    }

    // A record without a direction leaves the arrowhead where it was.
    const QPointF before(arrow->x(), arrow->y());
    // A speed of 0 is a reading, so this record is not one without data. The last case, 45
    // degrees, left the arrowhead at the upper right, so staying there differs from going back to
    // the centre.
    const auto calm = Current(0, std::nullopt, std::nullopt);
    tile.Set("currentForecast", AsInput(calm));
    EXPECT_EQ(QPointF(arrow->x(), arrow->y()), before);
    EXPECT_EQ(tile.Text("direction"), "-");

    // A resize moves it with the canvas's centre.
    const auto east = Current(10, 90, 12);
    // Needs a direction again, because the record before it had none and left the arrowhead at the
    // upper right.
    tile.Set("currentForecast", AsInput(east));
    // The root's width and height are written as numbers in the QML, so its size is set along with
    // the window's.
    tile.scene.Root()->setSize(QSizeF(420, 300));
    tile.scene.Window()->resize(420, 300);
    tile.scene.Settle();
    const QPointF offset = ArrowOffset(tile);
    // Still 40 from the new centre: the circle's radius does not grow with the tile.
    EXPECT_NEAR(offset.x(), 40, 1e-6);
    EXPECT_NEAR(offset.y(), 0, 1e-6);
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}

TEST_F(WindTileLayout, ADirectionGivenBeforeTheTileIsCompleteIsPlacedWhenItCompletes)
{
    // Declared before the scene, so the record outlives the tile that points to it.
    const auto record = Current(5, 180, 7);
    // Uses QmlSnapshot directly, because TileScene gives a tile its inputs after loading and here
    // they must be there during creation.
    Corvanel::Ui::Testing::QmlSnapshot scene({260, 260}, Corvanel::Weather::Qml::PrepareEngine);
    // A required property has to be given its value when the object is created, so record comes in
    // through the last argument of Load. The binding on currentForecast can then hand it over
    // while the tile is still being built.
    ASSERT_TRUE(scene.Load(QByteArray(R"qml(
import QtQuick
import Tavelo.Widgets
WindWidget {
    required property var record
    width: 240; height: 240
    currentForecast: record
    windSpeedUnit: 3
})qml"), QStringLiteral("Early.qml"), {{"record", AsInput(record)}}))
        << scene.Warnings().join('\n').toStdString();
    scene.Settle();
    QQuickItem *canvas = scene.Find(QStringLiteral("WindIndicatorCanvas"));
    QQuickItem *arrow = scene.Find(QStringLiteral("WindIndicator"));
    ASSERT_TRUE(canvas && arrow);
    EXPECT_TRUE(arrow->isVisible());
    // South puts the middle of the arrowhead 40 below the canvas's centre, with a rotation of 180
    // + 135 = 315. No input is set after loading, so the tile must have placed it by itself.
    EXPECT_NEAR(arrow->y() + arrow->height() / 2 - canvas->height() / 2, 40, 1e-6);
    EXPECT_EQ(arrow->rotation(), 315);
}
