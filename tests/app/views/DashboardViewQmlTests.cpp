// SPDX-License-Identifier: MIT
// The dashboard page offscreen: the ten tiles' titles and places, their header rows at the
// page's header height, and every tile taking the view model's values and units and following
// a change.
#include "PagesFixture.h"
#include "app/Qml/QmlEngineSetup.h"
#include "foundation/Models/ObjectListModel.h"
#include "app/Views/ProportionalHeader.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QColor>
#include <QLocale>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Weather::Views::ProportionalHeader;
using namespace Corvanel::Weather::Models::Implementation;
namespace Stores = Corvanel::Weather::Stores;

// A value as a tile input holds it, reduced to what identifies it.
QString Key(const QVariant &value)
{
    // A list reaches a tile as the view model's list model: the list it shows.
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        if (const auto *list = qobject_cast<const Corvanel::Extensions::MVVM::V2::ObjectListModel *>(value.value<QObject *>()))
            return Key(list->Value());
    // A list is identified by the address of its first record. Lists that share their records get
    // equal keys, and a refill with new records gets a different one.
    if (value.metaType() == QMetaType::fromType<Stores::HourlyForecastList>()) {
        const auto list = value.value<Stores::HourlyForecastList>();
        return list.empty() ? QStringLiteral("hours:none") : QStringLiteral("hours:%1").arg(quintptr(list.front().get()));
    }
    if (value.metaType() == QMetaType::fromType<Stores::DailyForecastList>()) {
        const auto list = value.value<Stores::DailyForecastList>();
        return list.empty() ? QStringLiteral("days:none") : QStringLiteral("days:%1").arg(quintptr(list.front().get()));
    }
    // Air quality and sun records are compared by one of their text fields, because they arrive as
    // values and have no address to compare.
    if (value.metaType() == QMetaType::fromType<Stores::AirQualityRecord>())
        return QStringLiteral("air:") + value.value<Stores::AirQualityRecord>().Time();
    if (value.metaType() == QMetaType::fromType<SunMoon::SunMoonPoint>())
        return QStringLiteral("sun:") + value.value<SunMoon::SunMoonPoint>().Sunrise();
    // This has to come after the list model check at the top, since a list model is a QObject
    // pointer too and would otherwise be reduced to its own address.
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        return QStringLiteral("object:%1").arg(quintptr(value.value<QObject *>()));
    // Enumerations become their numbers, the same form that Temperature() and Time() below produce
    // from the preferences.
    if (value.metaType().flags() & QMetaType::IsEnumeration)
        return QString::number(value.toInt());
    // Strings pass through unchanged and a bool becomes "true" or "false", which is what Valid()
    // returns.
    return value.toString();
}

// One property of one tile's widget, with the function that works out the key it should have.
struct Input
{
    const char *Widget;
    const char *Property;
    // A function and not a fixed string, so the expected key is read from the fixture at each
    // check and stays right after the data has changed.
    std::function<QString(const DashboardFixture &)> Expected;
};

QString Hours(const DashboardFixture &f) { return Key(QVariant::fromValue(f.viewModel->HourlyForecast())); }
QString Yesterday(const DashboardFixture &f) { return Key(QVariant::fromValue(f.viewModel->YesterdaysForecast())); }
QString Current(const DashboardFixture &f)
{
    // Builds by hand the key that Key() gives for an object pointer, because the view model
    // returns a smart pointer and not a plain QObject pointer.
    return QStringLiteral("object:%1").arg(quintptr(f.viewModel->CurrentForecast().get()));
}
QString Sun(const DashboardFixture &f) { return QStringLiteral("sun:") + f.viewModel->SunMoonPoint()->Sunrise(); }
QString Valid(const DashboardFixture &f) { return f.viewModel->IsSunMoonPointValid() ? "true" : "false"; }
QString Message(const DashboardFixture &f) { return f.viewModel->SunMoonStatusMessage(); }
QString Temperature(const DashboardFixture &f) { return QString::number(int(f.preferences->SelectedTemperatureUnit())); }
QString Time(const DashboardFixture &f) { return QString::number(int(f.preferences->SelectedTimeFormatUnit())); }

const Input kInputs[] = {
    {"temperatureWidget", "currentForecast", Current},
    {"temperatureWidget", "hourlyForecast", Hours},
    {"temperatureWidget", "yesterdaysForecast", Yesterday},
    {"temperatureWidget", "temperatureUnit", Temperature},
    {"sunMoonWidget", "sunMoonPoint", Sun},
    {"sunMoonWidget", "isSunMoonPointValid", Valid},
    {"sunMoonWidget", "sunMoonStatusMessage", Message},
    {"sunMoonWidget", "timeUnit", Time},
    {"moonWidget", "sunMoonPoint", Sun},
    {"moonWidget", "isSunMoonPointValid", Valid},
    {"moonWidget", "sunMoonStatusMessage", Message},
    {"moonWidget", "timeUnit", Time},
    {"windWidget", "currentForecast", Current},
    {"windWidget", "windSpeedUnit", [](const DashboardFixture &f) { return QString::number(int(f.preferences->SelectedWindSpeedUnit())); }},
    {"hourlyForecastWidget", "hourlyForecast", Hours},
    {"hourlyForecastWidget", "temperatureUnit", Temperature},
    {"hourlyForecastWidget", "timeFormat", Time},
    {"aqiWidget", "value", [](const DashboardFixture &f) { return QStringLiteral("air:") + f.viewModel->AirQualityPoint().Time(); }},
    {"uvWidget", "hourlyForecast", Hours},
    {"uvWidget", "yesterdaysForecast", Yesterday},
    {"dailyForecastWidget", "dailyForecast", [](const DashboardFixture &f) { return Key(QVariant::fromValue(f.viewModel->DailyForecast())); }},
    {"dailyForecastWidget", "temperatureUnit", Temperature},
    {"humidityWidget", "currentForecast", Current},
    {"humidityWidget", "yesterdaysForecast", Yesterday},
    {"humidityWidget", "soilMoistureUnit", [](const DashboardFixture &f) { return QString::number(int(f.preferences->SelectedSoilMoistureUnit())); }},
    {"pressureWidget", "hourlyForecast", Hours},
    {"pressureWidget", "yesterdaysForecast", Yesterday},
    {"pressureWidget", "barometerUnit", [](const DashboardFixture &f) { return QString::number(int(f.preferences->SelectedBarometerUnit())); }},
};

// Row, Column and ColumnSpan are indexes into the lists of grid edges in the layout test. Rows
// start at 1.
struct TileCase
{
    const char *Name;
    const char *Title;
    const char *Icon;
    int Row, Column, ColumnSpan;
};

const TileCase kTiles[] = {
    {"currentForecastTile", "CURRENT FORECAST", "temp", 1, 0, 1},
    {"daylightTile", "DAYLIGHT", "sun", 1, 1, 1},
    {"moonTile", "MOON", "moon", 1, 2, 1},
    {"windTile", "WIND", "weather-windy", 1, 3, 1},
    {"hourlyForecastTile", "HOURLY FORECAST (48 HOURS)", "temp", 2, 0, 2},
    {"airQualityTile", "AIR QUALITY", "meter", 2, 2, 1},
    {"uvTile", "UV INDEX", "sun", 2, 3, 1},
    {"dailyForecastTile", "DAILY FORECAST (14 DAYS)", "temp", 3, 0, 2},
    {"humidityTile", "HUMIDITY", "rain", 3, 2, 1},
    {"pressureTile", "PRESSURE (MSL)", "temp", 3, 3, 1},
};

class DashboardView : public ::testing::Test
{
protected:
    // The locale has to be set before a scene is loaded, so that the page's texts do not depend on
    // the machine running the test.
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    bool Load(QmlSnapshot &scene, QSize size)
    {
        // The page gets a plain pointer to the view model. The fixture keeps ownership, and each
        // scene is a local of its test, so it is gone before the view model is.
        return scene.Load(QUrl(QStringLiteral("qrc:/Tavelo/Views/DashboardView.qml")),
                          {{"dataContext", QVariant::fromValue<QObject *>(fixture.viewModel.get())},
                           {"width", size.width()},
                           {"height", size.height()}});
    }

    DashboardFixture fixture;
};

} // namespace

TEST(ProportionalHeader, FollowsThePageHeightWithoutALimit)
{
    // The expected values lie on a straight line, 6 + 0.01125 times the page height: 400 gives 6 +
    // 4.5 = 10.5. The height of 1600 shows that large pages are not capped.
    const struct {
        double PageHeight, Expected;
    } cases[] = {{0, 6}, {400, 10.5}, {700, 13.875}, {776, 14.73}, {800, 15}, {1600, 24}};
    for (const auto &c : cases)
        EXPECT_NEAR(ProportionalHeader::CalculateProportionalValue(c.PageHeight), c.Expected, 1e-9) << c.PageHeight;
    // The starting value equals the result for a page height of 800.
    EXPECT_EQ(ProportionalHeader::InitialHeight, 15);
}

TEST_F(DashboardView, TilesFillTheirShareOfTheGridWithHeadersAtThePagesHeaderHeight)
{
    for (const QSize size : {QSize(1280, 800), QSize(1120, 700)}) {
        SCOPED_TRACE(size.height());
        QmlSnapshot scene(size, Corvanel::Weather::Qml::PrepareEngine);
        ASSERT_TRUE(Load(scene, size)) << scene.Warnings().join('\n').toStdString();
        scene.Settle();
        // The formula has its own test above with fixed numbers, so this one only checks that the
        // page and its tiles use it.
        const double header = ProportionalHeader::CalculateProportionalValue(size.height());
        EXPECT_DOUBLE_EQ(scene.Root()->property("headerHeight").toDouble(), header);

        // 8 at the sides, 2 above, 6 below; rows 36:32:32, columns 30:23:24:23.
        const double width = size.width() - 16, height = size.height() - 8;
        // Edges as shares of the grid, so a tile's size is the difference between two of them. The
        // hourly tile spans columns 0 and 1 and takes 0.53 of 1264, about 670 pixels, on the 1280
        // wide page.
        const double columns[] = {0, 0.3, 0.53, 0.77, 1.0};
        // The first entry is a filler for row 0, which none of the tiles uses. Row 1 runs from
        // entry 1 to entry 2, that is from 0 to 0.36.
        const double rows[] = {0, 0, 0.36, 0.68, 1.0};
        for (const TileCase &tile : kTiles) {
            SCOPED_TRACE(tile.Name);
            QQuickItem *panel = scene.Find(QString::fromLatin1(tile.Name));
            ASSERT_TRUE(panel);
            EXPECT_EQ(panel->property("title").toString(), tile.Title);
            EXPECT_EQ(panel->property("icon").toString(), QStringLiteral("/Resources/Panel_icons/%1.svg").arg(tile.Icon));
            // The theme's panel colours, the same on every tile, and a visible icon colour.
            const QQuickItem *first = scene.Find(QString::fromLatin1(kTiles[0].Name));
            EXPECT_EQ(panel->property("background"), first->property("background"));
            EXPECT_EQ(panel->property("fill"), first->property("fill"));
            // An unset or transparent colour would also be equal on every tile, so the comparison
            // with the first tile alone is not enough.
            EXPECT_GT(panel->property("fill").value<QColor>().alpha(), 0);
            EXPECT_GT(panel->property("borderBrush").value<QColor>().alpha(), 0);
            const QPointF at = panel->mapToScene({});
            // The tolerance of 0.6 accepts an edge that is rounded to a whole pixel, which moves
            // it by at most half a pixel.
            EXPECT_NEAR(at.x(), 8 + columns[tile.Column] * width, 0.6);
            EXPECT_NEAR(at.y(), 2 + rows[tile.Row] * height, 0.6);
            EXPECT_NEAR(panel->width(), (columns[tile.Column + tile.ColumnSpan] - columns[tile.Column]) * width, 0.6);
            EXPECT_NEAR(panel->height(), (rows[tile.Row + 1] - rows[tile.Row]) * height, 0.6);
            // The header row is looked up inside the panel, because every tile has an item with
            // this same name.
            QQuickItem *headerRow = panel->findChild<QQuickItem *>(QStringLiteral("header"));
            ASSERT_TRUE(headerRow);
            EXPECT_DOUBLE_EQ(headerRow->height(), header);
        }
        // The picture is taken before the height is changed to 400 below, so it shows the page at
        // its normal size.
        if (size.height() == 800)
            scene.SavePng("dashboard-view.png");

        // A new height recomputes the header of every tile.
        scene.Root()->setHeight(400);
        scene.Settle();
        // 6 + 0.01125 * 400 = 10.5. The bottom right tile is checked, after the layout has settled
        // at the new height.
        EXPECT_DOUBLE_EQ(scene.Find(QStringLiteral("pressureTile"))->findChild<QQuickItem *>(QStringLiteral("header"))->height(), 10.5);
        EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
    }
}

TEST_F(DashboardView, EveryTileTakesTheViewModelsValuesAndFollowsAChange)
{
    QmlSnapshot scene({1280, 800}, Corvanel::Weather::Qml::PrepareEngine);
    ASSERT_TRUE(Load(scene, {1280, 800})) << scene.Warnings().join('\n').toStdString();
    scene.Settle();
    // Runs over the whole input table. The ASSERT inside leaves only this lambda, so a widget that
    // is not found ends one round of checks and the test itself goes on.
    auto check = [&](const char *when) {
        for (const Input &input : kInputs) {
            SCOPED_TRACE(std::string(when) + " " + input.Widget + "." + input.Property);
            QQuickItem *widget = scene.Find(QString::fromLatin1(input.Widget));
            ASSERT_TRUE(widget);
            EXPECT_EQ(Key(widget->property(input.Property)), input.Expected(fixture));
        }
    };
    check("first");
    EXPECT_TRUE(fixture.viewModel->IsActive()); // shown: activated

    // The data and all five units change together before the scene settles, so the second round
    // sees a new value for each kind of input.
    fixture.Fill(1);
    fixture.preferences->SetSelectedTemperatureUnit(TemperatureUnits::Fahrenheit);
    fixture.preferences->SetSelectedTimeFormatUnit(TimeFormatUnits::TwentyFourHr);
    fixture.preferences->SetSelectedWindSpeedUnit(WindSpeedUnits::Knots);
    fixture.preferences->SetSelectedBarometerUnit(BarometerUnits::MmHg);
    fixture.preferences->SetSelectedSoilMoistureUnit(SoilMoistureUnits::Index);
    scene.Settle();
    check("after a change");
    // Makes sure the second data set really has an invalid sun and moon point. The table only
    // compares page and view model, and would also pass if that flag had never changed.
    EXPECT_EQ(Valid(fixture), "false");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// The tiles' bindings read the forecasts as list models, never as values a script wrapper would
// copy, so the replaced records go with each refresh without the script heap being collected.
TEST_F(DashboardView, ReplacedForecastsAreReleasedAfterEachRefresh)
{
    QmlSnapshot scene({1280, 800}, Corvanel::Weather::Qml::PrepareEngine);
    ASSERT_TRUE(Load(scene, {1280, 800})) << scene.Warnings().join('\n').toStdString();
    scene.Settle();
    constexpr int Refreshes = 20;
    // Weak pointers do not keep the records alive, so whatever is still there at the end is held
    // by something else.
    std::vector<std::weak_ptr<QObject>> replaced;
    for (int refresh = 1; refresh <= Refreshes; ++refresh) {
        // The records are noted before Fill() replaces them. Iterating by reference leaves no
        // extra owner behind.
        for (const auto &point : fixture.store->HourlyForecast())
            replaced.push_back(point);
        for (const auto &point : fixture.store->YesterdayHourlyForecast())
            replaced.push_back(point);
        for (const auto &point : fixture.store->DailyForecast())
            replaced.push_back(point);
        replaced.push_back(fixture.store->CurrentForecast());
        // The argument alternates between 1 and 0, so each refresh loads the other data set than
        // the one before.
        fixture.Fill(refresh % 2);
        scene.Settle();
    }

    // Everything noted was replaced by a later Fill(), the last round included, so not a single
    // record may survive.
    const auto alive = std::count_if(replaced.begin(), replaced.end(), [](const auto &r) { return !r.expired(); });
    EXPECT_EQ(alive, 0) << "of " << replaced.size() << " replaced records";
    // The release must not come from the tiles having lost their data: the widget still shows the
    // store's latest list.
    EXPECT_EQ(Key(scene.Find(QStringLiteral("temperatureWidget"))->property("hourlyForecast")), Hours(fixture));
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}
