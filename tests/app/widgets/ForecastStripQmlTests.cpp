// SPDX-License-Identifier: MIT
#include "TileScene.h"

#include "weather/Models/Implementation/Units.h"
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QLocale>
#include <cmath>
#include <QTest>

using Corvanel::Weather::Models::Implementation::TemperatureUnits;
using Corvanel::Weather::Models::Implementation::TimeFormatUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DailyForecastPoint;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

using HourlyList = std::vector<std::shared_ptr<HourlyForecastPoint>>;
using DailyList = std::vector<std::shared_ptr<DailyForecastPoint>>;

// 48 hours from midnight of 2024-03-05; the hour at `current` is the current one.
QVariant Hours(int current, int count = 48)
{
    HourlyList list;
    for (int i = 0; i < count; ++i) {
        auto point = std::make_shared<HourlyForecastPoint>();
        const QDateTime time(QDate(2024, 3, 5).addDays(i / 24), QTime(i % 24, 0));
        point->SetDateObject(time);
        point->SetDateValue(time.toString(QStringLiteral("yyyy-MM-ddTHH:00")));
        point->SetTemperature(10 + i % 13 + 0.4);
        point->SetPrecipitationProbability((i * 10) % 110);
        point->SetWeatherCode(i % 2 ? 3 : 61);
        point->SetIsDayTime(i % 24 >= 7 && i % 24 < 19);
        point->SetIsCurrent(i == current);
        list.push_back(point);
    }
    return QVariant::fromValue(list);
}

// 14 days from Monday 2024-03-04; the day at `today` is today.
QVariant Days(int today)
{
    DailyList list;
    for (int i = 0; i < 14; ++i) {
        auto point = std::make_shared<DailyForecastPoint>();
        point->SetDateObject(QDate(2024, 3, 4).addDays(i));
        point->SetHighTemp(18.6 - i);
        point->SetPrecipitationProbability(i * 7);
        point->SetWeatherCode(i % 3 ? 2 : 80);
        point->SetIsCurrent(i == today);
        list.push_back(point);
    }
    return QVariant::fromValue(list);
}

struct Strip {
    QQuickItem *scroller, *viewbox;
    QObject *viewModel;
    double Offset() const { return scroller->property("contentX").toDouble(); }
    double Width() const { return viewbox->implicitWidth(); }
    double Range() const { return std::max(0.0, Width() - scroller->width()); }
    double ModelOffset() const { return viewModel->property("ScrollOffsetValue").toPointF().x(); }
};

Strip StripOf(TileScene &tile)
{
    return {tile.scene.Find(QStringLiteral("scroller")), tile.scene.Find(QStringLiteral("Viewbox")),
            tile.tileItem->property("viewModel").value<QObject *>()};
}

// The places of the strip's row, in order (each holds its column once made).
QList<QQuickItem *> Slots(const Strip &strip)
{
    QList<QQuickItem *> places;
    for (QQuickItem *child : strip.viewbox->childItems().front()->childItems())
        if (child->property("sourceComponent").isValid())
            places.append(child);
    return places;
}

// The column at `index` of the strip's row, null while it is not made.
QQuickItem *Column(const Strip &strip, int index)
{
    QQuickItem *place = Slots(strip).value(index);
    return place ? place->property("item").value<QQuickItem *>() : nullptr;
}

int MadeColumns(const Strip &strip)
{
    int made = 0;
    for (QQuickItem *place : Slots(strip))
        made += place->property("item").value<QQuickItem *>() != nullptr;
    return made;
}

// The texts of the column at `index` of the strip's row.
QStringList ColumnTexts(const Strip &strip, int index)
{
    QQuickItem *column = Column(strip, index);
    if (!column)
        return {};
    return {column->property("label").toString(), column->property("precipitation").toString(),
            column->property("temperature").toString(),
            column->findChild<QQuickItem *>(QStringLiteral("highlight"))->isVisible() ? "highlight" : ""};
}

class ForecastStripLayout : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(ForecastStripLayout, TheHourlyStripScrollsToTheCurrentHourWithinItsRange)
{
    TileScene tile("HOURLY FORECAST (48 HOURS)", "/Resources/Panel_icons/temp.svg",
                   R"qml(HourlyForecastWidget { objectName: "tile" })qml", {620, 190});
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    tile.Set("temperatureUnit", QVariant::fromValue(TemperatureUnits::Celsius));
    tile.Set("timeFormat", QVariant::fromValue(TimeFormatUnits::TwelveHr));
    tile.Set("hourlyForecast", Hours(14));
    const Strip strip = StripOf(tile);
    ASSERT_GT(strip.Width(), 1000);
    EXPECT_NEAR(strip.Offset(), 14 * strip.Width() / 48, 1e-6); // the current column at the left edge
    EXPECT_NEAR(strip.ModelOffset(), strip.Offset(), 1e-6);
    EXPECT_EQ(ColumnTexts(strip, 14), QStringList({"Now", "30%", "11°", "highlight"}));
    EXPECT_EQ(ColumnTexts(strip, 15), QStringList({"3 PM", "40%", "12°", ""}));
    EXPECT_EQ(ColumnTexts(strip, 0), QStringList({"12 AM", "0%", "10°", ""}));
    tile.scene.SavePng("hourly-forecast-tile.png");

    // Both ends: the first hour, and the last, where the row cannot scroll as far as its column.
    tile.Set("hourlyForecast", Hours(0));
    EXPECT_EQ(strip.Offset(), 0);
    tile.Set("hourlyForecast", Hours(47));
    EXPECT_NEAR(strip.Offset(), strip.Range(), 1e-6);
    EXPECT_LT(strip.Range(), 47 * strip.Width() / 48);

    // Units and clock format re-render, they do not scroll.
    tile.Set("timeFormat", 1);
    tile.Set("temperatureUnit", QVariant::fromValue(TemperatureUnits::Fahrenheit));
    EXPECT_EQ(ColumnTexts(strip, 15), QStringList({"15:00", "40%", "54°", ""}));
    EXPECT_NEAR(strip.Offset(), strip.Range(), 1e-6);

    // No current hour: the position stays.
    tile.Set("hourlyForecast", Hours(-1));
    EXPECT_NEAR(strip.Offset(), strip.Range(), 1e-6);
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}

TEST_F(ForecastStripLayout, TheHourlyStripFollowsDraggingANewForecastAndAResize)
{
    TileScene tile("HOURLY FORECAST (48 HOURS)", "/Resources/Panel_icons/temp.svg",
                   R"qml(HourlyForecastWidget { objectName: "tile" })qml", {620, 190});
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    tile.Set("hourlyForecast", Hours(10));
    const Strip strip = StripOf(tile);
    // No units yet: no hour label ("Now" included) and no temperature.
    EXPECT_EQ(ColumnTexts(strip, 10), QStringList({"", "100%", "", "highlight"}));
    const double start = strip.Offset();
    EXPECT_NEAR(start, 10 * strip.Width() / 48, 1e-6);

    // Dragging: the content follows the pointer and the position goes back to the view model.
    QQuickWindow *window = tile.scene.Window();
    const QPoint centre = strip.scroller->mapToScene(QPointF(strip.scroller->width() / 2, strip.scroller->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    QTest::mouseMove(window, centre - QPoint(40, 0));
    QTest::mouseMove(window, centre - QPoint(100, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre - QPoint(100, 0));
    EXPECT_NEAR(strip.Offset(), start + 100, 1); // the viewer keeps to whole pixels
    EXPECT_EQ(strip.ModelOffset(), strip.Offset());
    const double dragged = strip.Offset();

    // The same list again does not scroll back; a new one does.
    tile.Set("hourlyForecast", tile.tileItem->property("hourlyForecast"));
    EXPECT_EQ(strip.Offset(), dragged);
    tile.Set("hourlyForecast", Hours(20));
    EXPECT_NEAR(strip.Offset(), 20 * strip.Width() / 48, 1e-6);

    // A smaller tile scales the row down: the box resizes and the position is computed again.
    const double before = strip.Width();
    tile.scene.Root()->setHeight(tile.scene.Root()->height() - 60);
    tile.scene.Settle();
    ASSERT_LT(strip.Width(), before);
    EXPECT_NEAR(strip.Offset(), std::min(20 * strip.Width() / 48, strip.Range()), 1e-6);

    // A box without width when new hours arrive: the position becomes 0, and the resize after
    // the layout pass scrolls to the current hour.
    QQuickItem *scene = tile.scene.Root();
    const double height = scene->height();
    scene->setHeight(height - (tile.tileItem->height() - 5));
    tile.scene.Settle();
    ASSERT_EQ(strip.Width(), 0);
    tile.Set("hourlyForecast", Hours(12));
    EXPECT_EQ(strip.ModelOffset(), 0);
    scene->setHeight(height);
    tile.scene.Settle();
    EXPECT_NEAR(strip.Offset(), 12 * strip.Width() / 48, 1e-6);

    // The wheel pages one viewport to the right when turned down.
    const double paged = strip.Offset();
    const QPointF at = strip.scroller->mapToScene(QPointF(strip.scroller->width() / 2, strip.scroller->height() / 2));
    QWheelEvent wheel{at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false};
    QCoreApplication::sendEvent(window, &wheel);
    tile.scene.Settle();
    EXPECT_NEAR(strip.Offset(), std::min(paged + strip.scroller->width(), strip.Range()), 1e-6);
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}

TEST_F(ForecastStripLayout, TheDailyStripScrollsToTodayOnceItHasAWidth)
{
    TileScene tile("DAILY FORECAST (14 DAYS)", "/Resources/Panel_icons/temp.svg",
                   R"qml(DailyForecastWidget { objectName: "tile" })qml", {300, 190});
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    tile.Set("temperatureUnit", QVariant::fromValue(TemperatureUnits::Fahrenheit));
    tile.Set("dailyForecast", Days(2));
    const Strip strip = StripOf(tile);
    ASSERT_GT(strip.Range(), 2 * strip.Width() / 14);
    EXPECT_NEAR(strip.Offset(), 2 * strip.Width() / 14, 1e-6);
    EXPECT_EQ(ColumnTexts(strip, 2), QStringList({"Today", "14%", "62°", "highlight"}));
    EXPECT_EQ(ColumnTexts(strip, 0), QStringList({"Mon", "0%", "66°", ""})); // 18.6 °C
    tile.Set("dailyForecast", Days(0));
    EXPECT_EQ(strip.Offset(), 0);
    tile.Set("temperatureUnit", QVariant::fromValue(TemperatureUnits::Celsius));
    EXPECT_EQ(ColumnTexts(strip, 0), QStringList({"Today", "0%", "19°", "highlight"}));
    tile.scene.SavePng("daily-forecast-tile.png");

    // While the box has no width, new days do not scroll; the next resize does.
    QQuickItem *scene = tile.scene.Root();
    const double height = scene->height();
    scene->setHeight(height - (tile.tileItem->height() - 5));
    tile.scene.Settle();
    ASSERT_EQ(strip.Width(), 0);
    strip.viewModel->setProperty("ScrollOffsetValue", QPointF(30, 0));
    tile.Set("dailyForecast", Days(13));
    EXPECT_EQ(strip.ModelOffset(), 30);
    scene->setHeight(height);
    tile.scene.Settle();
    EXPECT_NEAR(strip.Offset(), strip.Range(), 1e-6); // the last day, as far as the row goes
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}

TEST_F(ForecastStripLayout, ANewForecastMakesTheColumnsOnScreenFirstAndTheOthersAfterItsFrame)
{
    TileScene tile("HOURLY FORECAST (48 HOURS)", "/Resources/Panel_icons/temp.svg",
                   R"qml(HourlyForecastWidget { objectName: "tile" })qml", {620, 190});
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    tile.Set("temperatureUnit", QVariant::fromValue(TemperatureUnits::Celsius));
    tile.Set("timeFormat", QVariant::fromValue(TimeFormatUnits::TwelveHr));
    tile.tileItem->setProperty("hourlyForecast", Hours(14)); // no frame yet
    const Strip strip = StripOf(tile);
    ASSERT_EQ(Slots(strip).size(), 48);
    const double column = strip.Width() / 48; // one column as shown
    const int onScreen = static_cast<int>(std::ceil(strip.scroller->width() / column));
    EXPECT_GT(onScreen, 3);
    // The first (the row's height needs one), then those on screen at the current hour and one
    // on either side.
    EXPECT_NEAR(strip.Offset(), 14 * column, 1e-6);
    EXPECT_EQ(MadeColumns(strip), 1 + onScreen + 2);
    EXPECT_EQ(ColumnTexts(strip, 0), QStringList({"12 AM", "0%", "10°", ""}));
    EXPECT_EQ(ColumnTexts(strip, 13 + onScreen + 1), QStringList({"3 AM", "50%", "11°", ""}));
    EXPECT_EQ(Column(strip, 13 + onScreen + 2), nullptr);
    EXPECT_EQ(Column(strip, 47), nullptr);

    // Scrolling to the end before the others are made makes the last columns at once.
    strip.scroller->setProperty("contentX", strip.Range());
    EXPECT_EQ(ColumnTexts(strip, 47), QStringList({"11 PM", "30%", "18°", ""}));
    EXPECT_LT(MadeColumns(strip), 48);

    // After a frame the rest follow; the row keeps its width throughout.
    const double width = strip.Width();
    tile.scene.Settle();
    EXPECT_EQ(MadeColumns(strip), 48);
    EXPECT_EQ(strip.Width(), width);
    EXPECT_EQ(ColumnTexts(strip, 14), QStringList({"Now", "30%", "11°", "highlight"}));
    EXPECT_EQ(ColumnTexts(strip, 30), QStringList({"6 AM", "80%", "14°", ""}));

    // The last column shows where it belongs: its right edge at the viewer's.
    strip.scroller->setProperty("contentX", strip.Range());
    tile.scene.Settle();
    QQuickItem *last = Column(strip, 47);
    ASSERT_TRUE(last);
    const QRectF shown = last->mapRectToItem(strip.scroller, QRectF(0, 0, last->width(), last->height()));
    EXPECT_NEAR(shown.right(), strip.scroller->width(), 1);
    EXPECT_GT(shown.height(), 0);
    tile.scene.SavePng("hourly-forecast-tile-end.png");
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}

// Only the columns on screen and beside it are drawn: the others move with every scroll but show
// nothing, so they are transparent; drawing them all changes no pixel anywhere along the row.
TEST_F(ForecastStripLayout, ColumnsOffScreenAreNotDrawnAndThatChangesNoPixel)
{
    TileScene tile("HOURLY FORECAST (48 HOURS)", "/Resources/Panel_icons/temp.svg",
                   R"qml(HourlyForecastWidget { objectName: "tile" })qml", {620, 190});
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    tile.Set("temperatureUnit", QVariant::fromValue(TemperatureUnits::Celsius));
    tile.Set("hourlyForecast", Hours(3));
    const Strip strip = StripOf(tile);
    ASSERT_EQ(MadeColumns(strip), 48);
    const QRectF window = strip.scroller->mapRectToScene(QRectF(0, 0, strip.scroller->width(), strip.scroller->height()));
    const double column = strip.Width() / 48;
    // The ends, a column's fraction and a drag's 6-pixel steps.
    const std::vector<double> offsets = {0, column * 0.4, column * 7 + 6, column * 7 + 12, strip.Range() / 2, strip.Range()};
    std::vector<QImage> pictures;
    for (const double offset : offsets) {
        strip.scroller->setProperty("contentX", offset);
        pictures.push_back(tile.scene.Grab().copy(window.toAlignedRect()));
        for (int i = 0; i < 48; ++i) {
            QQuickItem *shown = Column(strip, i);
            const QRectF place = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
            if (place.intersects(window)) {
                EXPECT_EQ(shown->opacity(), 1.0) << "column " << i << " at offset " << offset;
            } else if (place.right() < window.left() - column || place.left() > window.right() + column) {
                EXPECT_EQ(shown->opacity(), 0.0) << "column " << i << " at offset " << offset;
            }
        }
    }
    for (int i = 0; i < 48; ++i)
        Column(strip, i)->setOpacity(1);
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        strip.scroller->setProperty("contentX", offsets[k]);
        EXPECT_EQ(tile.scene.Grab().copy(window.toAlignedRect()), pictures[k]) << "offset " << offsets[k];
    }
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}
