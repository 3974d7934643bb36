// SPDX-License-Identifier: MIT
#include "app/Qml/QmlEngineSetup.h"
#include "app/ViewModels/PrecipitationViewModel.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "platform/Logging/CapturingLogger.h"
#include "platform/Time/FakeClock.h"
#include "ui/Qml/ColumnChart.h"
#include "ui/Testing/QmlSnapshot.h"
#include "tests/app/views/VisualTree.h"

#include <QLocale>
#include <QQuickItem>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace Corvanel::Weather;
using Corvanel::Ui::ColumnChart;
using Corvanel::Ui::Testing::QmlSnapshot;
using Models::Implementation::DistanceUnits;
using Models::Implementation::WeatherForecast::DailyForecastPoint;
using Models::Implementation::WeatherForecast::HourlyForecastPoint;
using ViewModels::PrecipitationViewModel;
namespace Platform = Corvanel::Platform;

// The hour the tests treat as the present one: the clock in Make reads 6:20, twenty minutes into
// it.
const QDateTime Today6(QDate(2024, 5, 7), QTime(6, 0));

// Makes `count` consecutive hours starting at `first`. Snowfall stays at 0.07 whatever `mm` is, so
// Hours(0) is dry in its precipitation and rain only.
Stores::HourlyForecastList Hours(double mm, const QDateTime &first = Today6, int count = 30)
{
    Stores::HourlyForecastList list;
    for (int i = 0; i < count; ++i) {
        auto p = std::make_shared<HourlyForecastPoint>();
        p->SetDateObject(first.addSecs(3600 * i));
        // Every fourth hour, beginning with the second, gets the full amount and the others a
        // third, so 0.6 gives 0.2, 0.6, 0.2, 0.2 and the columns differ in height.
        p->SetPrecipitation(i % 4 == 1 ? mm : mm / 3);
        p->SetRain(mm);
        p->SetSnowfall(0.07);
        // A list that starts at another time has no current hour, so adding yesterday's hours does
        // not bring in a second one.
        p->SetIsCurrent(i == 0 && first == Today6);
        list.push_back(p);
    }
    return list;
}

// Makes ten days from 7 May whose sums repeat in threes: 1.5 gives 1.5, 3 and 4.5. With 0 the
// whole range is dry.
Stores::DailyForecastList Days(double mm)
{
    Stores::DailyForecastList list;
    for (int i = 0; i < 10; ++i) {
        auto d = std::make_shared<DailyForecastPoint>();
        d->SetDateObject(QDate(2024, 5, 7).addDays(i));
        d->SetPrecipitationSum(mm * (i % 3 + 1));
        list.push_back(d);
    }
    return list;
}

// Holds the stores and makes the view model on demand, so a test can decide what the stores
// contain before the page first sees them. The static helpers look items up by object name, and
// except for Find they record a failure for a missing item and return a neutral value, which lets
// the test go on and report more.
class PrecipitationViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Texts are compared literally, so the locale must not come from the machine. The default
        // applies to the whole process, which is why TearDown sets another one afterwards.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        preferences->SetSelectedDistanceUnit(DistanceUnits::Metric);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The view model listens to the stores, so records set after this call reach it as well. The
    // refresh callback finishes at once without fetching, and the fixed clock keeps "now" in the
    // first hour of Hours.
    std::shared_ptr<PrecipitationViewModel> Make()
    {
        return std::make_shared<PrecipitationViewModel>(
            status, preferences, store, [] { return Platform::Task<void>::CompletedTask(); },
            std::make_shared<Platform::CapturingLogger>(),
            std::make_shared<Platform::FakeClock>(QDateTime(QDate(2024, 5, 7), QTime(6, 20), QTimeZone::utc())));
    }

    // Passes a plain pointer, so the caller has to keep `vm` alive for as long as the scene. The
    // tests do so by declaring it before the scene.
    static QVariantMap Inputs(const std::shared_ptr<PrecipitationViewModel> &vm)
    {
        return {{"dataContext", QVariant::fromValue<QObject *>(vm.get())}};
    }

    // Gives null when no item has the name.
    static QQuickItem *Find(QmlSnapshot &scene, const QString &name) { return FindItem(scene.Root(), name); }

    static QString Text(QmlSnapshot &scene, const QString &name)
    {
        QQuickItem *item = Find(scene, name);
        EXPECT_TRUE(item) << name.toStdString();
        return item ? item->property("text").toString() : QString();
    }

    // Stricter than isVisible: an item squeezed to no width or height does not count as shown.
    static bool Shown(QmlSnapshot &scene, const QString &name)
    {
        QQuickItem *item = Find(scene, name);
        EXPECT_TRUE(item) << name.toStdString();
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    }

    // Measured in the scene and not in the parent, so items from different cards can be compared.
    static double Top(QmlSnapshot &scene, const QString &name)
    {
        QQuickItem *item = Find(scene, name);
        EXPECT_TRUE(item) << name.toStdString();
        return item ? item->mapToScene({0, 0}).y() : 0;
    }

    std::shared_ptr<Stores::StatusStore> status =
        std::make_shared<Stores::StatusStore>(std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>());
    std::shared_ptr<Stores::PreferencesStore> preferences = std::make_shared<Stores::PreferencesStore>();
    std::shared_ptr<Stores::WeatherDataStore> store = std::make_shared<Stores::WeatherDataStore>();
};

// Listed from top to bottom. The first test pairs this list by index with its headers and images,
// so their orders must stay the same.
const QString TileNames[] = {"TotalPrecipTile", "RainTile", "ShowerTile", "SnowFallTile", "SnowDepthTile"};

// The same scene is kept while the stores change: first full data, then yesterday's hours in
// addition, then dry days. The later parts therefore check that an open page follows the stores.
TEST_F(PrecipitationViewTest, ChartsAsWideAsTheirColumnsAndTheTilesInOrder)
{
    store->SetHourlyForecast(Hours(0.6));
    store->SetDailyForecast(Days(1.5));
    auto vm = Make();
    QmlSnapshot scene({1280, 760}, Qml::PrepareEngine);
    ASSERT_TRUE(scene.Load(QUrl("qrc:/Tavelo/Views/PrecipitationView.qml"), Inputs(vm)))
        << scene.Warnings().join('\n').toStdString();
    scene.Root()->setSize({1280, 760});
    scene.Settle();
    ASSERT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();

    struct Chart
    {
        const char *name;
        const char *scroller;
        double width;
        int points;
    };
    for (const Chart &c : {Chart{"hourlyChart", "hourlyScroller", 1018, 30}, Chart{"dailyChart", "dailyScroller", 700, 10}}) {
        // The cast gives null both for a missing item and for one of another type, so the
        // following assertion covers the two cases.
        auto *chart = qobject_cast<ColumnChart *>(Find(scene, c.name));
        ASSERT_TRUE(chart) << c.name;
        EXPECT_TRUE(Shown(scene, c.name));
        EXPECT_FALSE(Find(scene, QString(c.scroller) + "Empty")->isVisible());
        EXPECT_DOUBLE_EQ(chart->width(), c.width) << c.name;
        EXPECT_GE(chart->height(), 200);
        EXPECT_EQ(chart->pointCount(), c.points);
        EXPECT_DOUBLE_EQ(chart->x(), 12) << "left-aligned inside the scroller's margin";
        EXPECT_DOUBLE_EQ(chart->yMinLimit(), -0.000001);
        // The card scrolls the chart sideways, its bar always shown.
        QQuickItem *scroller = Find(scene, c.scroller);
        // The content is the chart with a margin of 12 on either side, 1018 + 24 = 1042 for the
        // hours, but never narrower than the scroller itself.
        EXPECT_DOUBLE_EQ(scroller->property("contentWidth").toDouble(), std::max(scroller->width(), c.width + 24));
        // The bar is looked up among the object children, not with the visual tree search used for
        // the other items.
        EXPECT_EQ(scene.Root()->findChild<QObject *>(QString(c.scroller) + "Bar")->property("policy").toInt(),
                  2 /* ScrollBar.AlwaysOn */);
    }
    auto *hourly = qobject_cast<ColumnChart *>(Find(scene, "hourlyChart"));
    EXPECT_DOUBLE_EQ(hourly->yMaxLimit(), vm->HourlyMaxLimit());
    EXPECT_EQ(hourly->yTitle(), "Precipitation (mm)");
    EXPECT_EQ(hourly->TimeTicks().size(), 30u);
    // The tooltip titles come from the view model's formatter: the first column is this hour.
    hourly->HoverAt(hourly->Layout().ColumnRect(0).center());
    EXPECT_TRUE(hourly->toolTipText().startsWith("Now: 5/07 - 6 AM")) << hourly->toolTipText().toStdString();
    hourly->ClearHover();

    // RIGHT NOW: total, the dashed line, rain, showers, snowfall, snow depth, the unit text.
    const char *headers[] = {"Total Precip", "Rain", "Showers", "Snowfall", "Snow Depth"};
    const char *images[] = {"08_wet_color", "12_rainstorm_color", "09_light_rain_color", "20_snowstorm_color",
                            "22_snow_color"};
    // Below any possible position, so the first tile passes even at the very top; after that each
    // tile must be lower than the one before it.
    double previous = -1;
    for (int i = 0; i < 5; ++i) {
        const QString &name = TileNames[i];
        EXPECT_EQ(Text(scene, name + "Header"), headers[i]);
        EXPECT_EQ(Find(scene, name + "Image")->property("source").toUrl().toString().toStdString(),
                  QString("qrc:/Resources/Weather_images/%1.png").arg(images[i]).toStdString());
        EXPECT_GT(Top(scene, name), previous) << name.toStdString();
        previous = Top(scene, name);
        // The dashed line separates the total from its parts: under the value of the first tile
        // and above the second tile.
        if (i == 0) {
            EXPECT_GT(Top(scene, "dashedSeparator"), Top(scene, name + "Value"));
            EXPECT_LT(Top(scene, "dashedSeparator"), Top(scene, TileNames[1]));
        }
    }
    EXPECT_GT(Top(scene, "measurementText"), previous);
    EXPECT_EQ(Text(scene, "RainTileValue"), vm->RainTile()->Value());
    // The records carry 0.07 and the tile reads 0.70, the factor of ten between centimetres and
    // millimetres, in line with the unit text below.
    EXPECT_EQ(Text(scene, "SnowFallTileValue"), "0.70");
    EXPECT_EQ(Text(scene, "measurementText"), "(in millimeters)");
    // The card spans both rows.
    QQuickItem *rightNow = Find(scene, "rightNowCard");
    // Equal top edges with the hourly card and equal bottom edges with the daily card, within half
    // a pixel for rounding.
    EXPECT_NEAR(Top(scene, "rightNowCard"), Top(scene, "hourlyCard"), 0.5);
    EXPECT_NEAR(rightNow->mapToScene({0, rightNow->height()}).y(),
                Find(scene, "dailyCard")->mapToScene({0, Find(scene, "dailyCard")->height()}).y(), 0.5);
    EXPECT_FALSE(Shown(scene, "noDataText"));
    scene.SavePng("precipitation-page.png");

    // Yesterday's last six hours go in front: the chart takes the new points and width.
    store->SetYesterdayHourlyForecast(Hours(0.3, Today6.addDays(-1), 24));
    scene.Settle();
    EXPECT_EQ(hourly->pointCount(), 36);
    // Each hour takes a slot of 34, and the last column has no gap of 2 after it: 34 * 36 - 2 =
    // 1222.
    EXPECT_DOUBLE_EQ(hourly->width(), 34 * 36 - 2);
    EXPECT_EQ(hourly->TimeTicks().size(), 36u);

    // A dry day: the hourly card shows its text, the daily card keeps its chart.
    store->SetHourlyForecast(Hours(0));
    scene.Settle();
    EXPECT_FALSE(Find(scene, "hourlyChart")->isVisible());
    EXPECT_TRUE(Shown(scene, "hourlyScrollerEmpty"));
    EXPECT_EQ(Text(scene, "hourlyScrollerEmpty"), "Doesn't look like it will rain or snow today.");
    EXPECT_TRUE(Shown(scene, "dailyChart"));
    EXPECT_FALSE(Find(scene, "dailyScrollerEmpty")->isVisible());
    // Only now does the daily card change, which shows that the two cards decide on their texts
    // independently.
    store->SetDailyForecast(Days(0));
    scene.Settle();
    EXPECT_EQ(Text(scene, "dailyScrollerEmpty"),
              "Strangely, it doesn't look like it will rain or snow within this time frame.");
    EXPECT_TRUE(Shown(scene, "dailyScrollerEmpty"));
    scene.SavePng("precipitation-page-dry.png");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// Two separate states: with empty stores the page stays up and its tiles fall back to dashes,
// whereas the cleared data flag replaces the whole page with one text.
TEST_F(PrecipitationViewTest, DashesWithoutTilesAndOnlyTheNoDataTextWithoutData)
{
    auto vm = Make();
    QmlSnapshot scene({1280, 760}, Qml::PrepareEngine);
    ASSERT_TRUE(scene.Load(QUrl("qrc:/Tavelo/Views/PrecipitationView.qml"), Inputs(vm)))
        << scene.Warnings().join('\n').toStdString();
    scene.Root()->setSize({1280, 760});
    scene.Settle();
    for (const QString &name : TileNames) {
        EXPECT_EQ(Text(scene, name + "Header"), "-");
        EXPECT_EQ(Text(scene, name + "Value"), "-");
        // Without a tile there is no image address at all, so nothing is loaded and no warning
        // about a missing picture can arise.
        EXPECT_TRUE(Find(scene, name + "Image")->property("source").toUrl().isEmpty());
    }

    vm->SetIsDataAvailable(false);
    scene.Settle();
    EXPECT_TRUE(Shown(scene, "noDataText"));
    EXPECT_EQ(Text(scene, "noDataText"), "There is no Precipitation Data available at this time.");
    // Because isVisible takes the parents into account, the charts and tiles inside the hidden
    // cards are checked by the same test as the cards.
    for (const char *name : {"pageScroller", "hourlyCard", "dailyCard", "rightNowCard", "hourlyChart", "dailyChart",
                             "TotalPrecipTile", "measurementText"})
        EXPECT_FALSE(Find(scene, name)->isVisible()) << name;
    scene.SavePng("precipitation-page-no-data.png");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

// When the window is too low for the cards, the page has to grow and scroll instead of pressing
// the charts together.
TEST_F(PrecipitationViewTest, ASmallPageScrollsItsCardsAndKeepsTheChartsAtLeastTwoHundredHigh)
{
    store->SetHourlyForecast(Hours(0.6));
    store->SetDailyForecast(Days(1.5));
    auto vm = Make();
    QmlSnapshot scene({1000, 480}, Qml::PrepareEngine);
    ASSERT_TRUE(scene.Load(QUrl("qrc:/Tavelo/Views/PrecipitationView.qml"), Inputs(vm)))
        << scene.Warnings().join('\n').toStdString();
    scene.Root()->setSize({1000, 480});
    scene.Settle();
    QQuickItem *page = Find(scene, "pageScroller");
    // Content taller than the view is what makes the page scroll; were both equal, the chart
    // heights below would not show that the minimum holds in a low window.
    EXPECT_GT(page->property("contentHeight").toDouble(), page->height());
    EXPECT_GE(Find(scene, "hourlyChart")->height(), 200);
    EXPECT_GE(Find(scene, "dailyChart")->height(), 200);
    // Goes to the largest offset, content height less visible height, so the saved picture shows
    // the lower end of the page.
    page->setProperty("contentY", page->property("contentHeight").toDouble() - page->height());
    scene.Settle();
    scene.SavePng("precipitation-page-small-scrolled.png");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

} // namespace
