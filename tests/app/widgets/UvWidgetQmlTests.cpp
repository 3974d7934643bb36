// SPDX-License-Identifier: MIT
#include "TileScene.h"

#include "app/Widgets/UV/UvWidgetViewModel.h"

#include <QLocale>
#include <QQuickWindow>
#include <QTest>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

// Makes one point per index. The point at position current is marked, and -1 marks none because
// positions start at 0.
HourlyForecastList Hours(std::initializer_list<double> indexes, int current)
{
    HourlyForecastList list;
    int i = 0;
    for (double index : indexes) {
        auto point = std::make_shared<HourlyForecastPoint>();
        point->SetUVIndex(index);
        point->SetIsCurrent(i++ == current);
        list.push_back(point);
    }
    return list;
}

// The texts under test are numbers formatted for a locale, so en_US is pinned to get "6.5" with a
// point. TearDown puts the C locale back, because the default is global to the process.
class UvTileLayout : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(UvTileLayout, ShowsTheHoursTextsBandAndAdvice)
{
    TileScene tile("UV INDEX", "/Resources/Panel_icons/sun.svg", "UvWidget { objectName: \"tile\" }", {360, 260});
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    // The text items exist from the start, but stay empty until hours are given.
    EXPECT_EQ(tile.Text("currentValue"), "");
    EXPECT_EQ(tile.Text("previousHour"), "");

    // Yesterday's 0.2 is in place from here on, but is not shown while the current hour has an
    // earlier one, 5.2, in today's list.
    tile.Set("yesterdaysForecast", QVariant::fromValue(Hours({0.2}, -1)));
    tile.Set("hourlyForecast", QVariant::fromValue(Hours({5.2, 6.45, 6.45}, 1)));
    EXPECT_EQ(tile.Text("currentValue"), "6.5");
    EXPECT_EQ(tile.Text("previousHour"), "5.2");
    EXPECT_EQ(tile.Text("nextHour"), "6.5");
    EXPECT_EQ(tile.Text("PART_IndicatorLegend"), "HIGH");
    // The icons compare a neighbour with the current hour: 5.2 is below 6.45 and gives the down
    // arrow, while the equal 6.45 gives the equal sign.
    EXPECT_EQ(tile.scene.Find("previousArrow")->property("path").toString(), "qrc:/Resources/arrow-down.svg");
    EXPECT_EQ(tile.scene.Find("nextArrow")->property("path").toString(), "qrc:/Resources/equal.svg");
    tile.scene.SavePng("uv-tile.png");

    // The first hour of the day: the last hour is yesterday's last.
    tile.Set("hourlyForecast", QVariant::fromValue(Hours({1.0, 2.0}, 0)));
    EXPECT_EQ(tile.Text("currentValue"), "1.0");
    EXPECT_EQ(tile.Text("previousHour"), "0.2");
    EXPECT_EQ(tile.Text("PART_IndicatorLegend"), "LOW");

    // The info button's flyout names the band and gives its advice.
    QQuickItem *button = tile.scene.Find(QStringLiteral("infoButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("leftPadding").toDouble(), 0); // none of the button theme's padding
    EXPECT_EQ(button->property("rightPadding").toDouble(), 0);
    // mouseClick takes window coordinates, so the button's own centre is mapped to the scene and
    // rounded to whole pixels.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(tile.scene.Window(), Qt::LeftButton, {}, centre.toPoint());
    tile.scene.Settle();
    // The flyout is looked up as a plain QObject, because Find returns visual items and a flyout
    // need not be one.
    QObject *flyout = tile.scene.Root()->findChild<QObject *>(QStringLiteral("infoFlyout"));
    ASSERT_TRUE(flyout);
    EXPECT_TRUE(flyout->property("visible").toBool());
    EXPECT_EQ(tile.Text("statusText"), "Low");
    // The expected text comes from the view model's own function, so this checks that the flyout
    // is wired to the right band; the wording has its own test.
    EXPECT_EQ(tile.Text("statusDescription"), UvWidgetViewModel::GetStatusDescription(QStringLiteral("Low")));
    tile.scene.SavePng("uv-tile-flyout.png");
    // Escape closes it, as a press outside does.
    QTest::keyClick(tile.scene.Window(), Qt::Key_Escape);
    tile.scene.Settle();
    EXPECT_FALSE(flyout->property("visible").toBool());
    // Checked last, so that warnings raised by opening and closing the flyout count as well.
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}
