// SPDX-License-Identifier: MIT
#include "TileScene.h"

#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/ResourceHost.h"
#include "weather/Models/Implementation/Units.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QColor>
#include <QLocale>

using Corvanel::Weather::Models::Implementation::SoilMoistureUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::DetailedForecastPoint;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

using HourlyList = std::vector<std::shared_ptr<HourlyForecastPoint>>;

// The time is a quarter past two on 14 March, not a full hour, so the comparison with yesterday
// has to match by hour: 14:15 pairs with the 14:00 entry that Yesterday() builds.
std::shared_ptr<DetailedForecastPoint> Current(double humidity)
{
    auto point = std::make_shared<DetailedForecastPoint>();
    point->SetRelativeHumidity(humidity);
    point->SetDateObject(QDateTime(QDate(2024, 3, 14), QTime(14, 15)));
    return point;
}

// A list of one entry, dated exactly one day before the date in Current(). If either date or hour
// changes alone, the pair no longer matches and the comparison text below fails.
HourlyList Yesterday(double humidityAtTwo)
{
    auto point = std::make_shared<HourlyForecastPoint>();
    point->SetDateValue(QStringLiteral("2024-03-13T14:00"));
    point->SetRelativeHumidity(humidityAtTwo);
    return {point};
}

// The variant carries a bare QObject pointer and takes no share in ownership. The caller must keep
// the shared_ptr alive for as long as the tile can read the point.
QVariant Object(const std::shared_ptr<DetailedForecastPoint> &point)
{
    return QVariant::fromValue<QObject *>(point.get());
}

// Each colour binding also reads Theme.revision. QML evaluates a binding again when a property it
// read changes, so this argument is what ties the colours to later theme changes.
const char *const Tile = R"qml(HumidityWidget {
        objectName: "tile"
        innerBorderStrokeColor: Theme.color("ThemeHumidityChartInnerBorderStrokeColor", Theme.revision)
        foregroundColor: Theme.color("ThemeForegroundColor", Theme.revision)
        outerBorderStrokeColor: Theme.color("ThemeHumidityChartOuterBorderStrokeColor", Theme.revision)
    })qml";

// The expected texts use a decimal point, as in "62.5%", so the default locale is fixed to en_US.
// It is process-wide, hence the reset to the C locale after each test.
class HumidityTileLayout : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(HumidityTileLayout, TheGaugeTheComparisonAndATheme)
{
    // Both points are declared before the tile. Locals are destroyed in reverse order, so the
    // points outlive the scene that holds bare pointers to them.
    const auto first = Current(70);
    const auto second = Current(50);
    TileScene tile("HUMIDITY", "/Resources/Panel_icons/rain.svg", Tile);
    // ASSERT rather than EXPECT: the lines below dereference items of the scene, which makes no
    // sense once loading has failed.
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    QQuickItem *gauge = tile.scene.Find(QStringLiteral("Chart"));
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->property("label").toString(), ""); // nothing drawn before current conditions

    tile.Set("yesterdaysForecast", QVariant::fromValue(Yesterday(62.46)));
    tile.Set("currentForecast", Object(first));
    tile.Set("soilMoistureUnit", 0); // percent, as the preferences give it
    EXPECT_EQ(gauge->property("label").toString(), "70%");
    EXPECT_DOUBLE_EQ(gauge->property("value").toDouble(), 70);
    EXPECT_DOUBLE_EQ(gauge->property("maxValue").toDouble(), 100);
    EXPECT_EQ(gauge->property("fillColor").value<QColor>().rgba(), 0xFF63DFD7u);   // the dark theme
    EXPECT_EQ(gauge->property("trackColor").value<QColor>().rgba(), 0xFFA08EDCu);
    EXPECT_EQ(gauge->property("labelColor").value<QColor>().rgba(), 0xFFFFFFFFu);
    // The line shows at most one decimal, so 62.46 reads as 62.5%.
    EXPECT_EQ(tile.Text("yesterdayText"), "Yesterday at this time: 62.5%");
    // Today's 70 is above yesterday's 62.46 and the arrow points down. With 50 further below it
    // points up, so the arrow tells where yesterday stood relative to today.
    EXPECT_EQ(tile.scene.Find("compareArrow")->property("path").toString(), "qrc:/Resources/arrow-down.svg");
    EXPECT_GT(gauge->width(), 99);
    tile.scene.SavePng("humidity-tile.png");

    // The unit arrives as the enum here and as a plain integer above; the tile takes both. On the
    // index scale the same 70 is divided by 100, giving 0.7 of a maximum of 1, without a percent
    // sign.
    tile.Set("soilMoistureUnit", QVariant::fromValue(SoilMoistureUnits::Index));
    EXPECT_EQ(gauge->property("label").toString(), "0.7");
    EXPECT_DOUBLE_EQ(gauge->property("maxValue").toDouble(), 1);

    // Only the point is replaced. The index unit set before still applies, so 50 reads 0.5 and not
    // 50%.
    tile.Set("currentForecast", Object(second));
    EXPECT_EQ(gauge->property("label").toString(), "0.5");
    EXPECT_EQ(tile.scene.Find("compareArrow")->property("path").toString(), "qrc:/Resources/arrow-up.svg");

    // A theme change recolours the arc, the track and the label.
    auto &host = Corvanel::Ui::ThemeContext::Current().Host();
    host.SetRequestedThemeVariant(Corvanel::Ui::ThemeVariant::Light);
    tile.scene.Settle();
    EXPECT_EQ(gauge->property("trackColor").value<QColor>().rgba(), 0x33426C95u);
    EXPECT_EQ(gauge->property("labelColor").value<QColor>().rgba(), 0xFF100423u);
    EXPECT_EQ(gauge->property("label").toString(), "0.5");
    // The host comes from ThemeContext::Current(), not from this tile, so the variant is put back
    // to Dark, the theme that the first colour checks above expect.
    host.SetRequestedThemeVariant(Corvanel::Ui::ThemeVariant::Dark);
    tile.scene.Settle();
    EXPECT_EQ(gauge->property("labelColor").value<QColor>().rgba(), 0xFFFFFFFFu);
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}
