// SPDX-License-Identifier: MIT
#include "app/Controls/RangeIndicatorBase.h"
#include "app/Qml/QmlEngineSetup.h"
#include "app/Widgets/Pressure/PressureWidgetViewModel.h"
#include "ui/Testing/AnimationClock.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Ui::Testing::AnimationClock;
using Corvanel::Ui::Testing::QmlSnapshot;
using Corvanel::Weather::Models::Implementation::BarometerUnits;
using Corvanel::Weather::Models::Implementation::WeatherForecast::HourlyForecastPoint;

namespace {

// Stands for an hour without a pressure; it is recognised with std::isnan, since NaN compares
// unequal to everything.
constexpr double None = std::numeric_limits<double>::quiet_NaN();

// Makes one point per pressure in hPa and marks the one at position current. With the default -1
// none is marked, which suits yesterday's list.
HourlyForecastList Hours(std::initializer_list<double> pressures, int current = -1)
{
    HourlyForecastList list;
    int i = 0;
    for (double hPa : pressures) {
        auto point = std::make_shared<HourlyForecastPoint>();
        if (!std::isnan(hPa))
            point->SetPressureMsl(hPa);
        point->SetIsCurrent(i++ == current);
        list.push_back(point);
    }
    return list;
}

// Reports a missing item by name and returns an empty text, so that the remaining checks still
// run.
QString Text(QmlSnapshot &scene, const char *name)
{
    QQuickItem *item = scene.Find(name);
    EXPECT_TRUE(item) << name;
    return item ? item->property("text").toString() : QString();
}

// The item must be in the loaded scene, because the result of Find is used without a check.
QString Path(QmlSnapshot &scene, const char *name)
{
    return scene.Find(name)->property("path").toString();
}

// The expected texts use a decimal point, so the process-wide default locale is en_US during a
// test and the C locale after it.
class PressureTileLayout : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(PressureTileLayout, ShowsTheFixturesTextsAndFollowsAChange)
{
    // Declared before the scene, so the clock is there when the scene loads and outlives it.
    AnimationClock clock;
    // Taken from the control itself, so the test keeps in step if the length of the move changes.
    const std::chrono::milliseconds indicatorMove{Corvanel::Weather::Controls::RangeIndicatorBase::AnimationMilliseconds};
    QmlSnapshot scene({360, 240}, Corvanel::Weather::Qml::PrepareEngine);
    // Loading must succeed before anything is looked up. On failure the QML warnings are printed,
    // as they usually name the cause.
    ASSERT_TRUE(scene.Load(QByteArray(R"qml(
import QtQuick
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Widgets
Item {
    width: 360; height: 240
    BasePanel {
        x: 20; y: 10; width: 320; height: 220
        title: "PRESSURE (MSL)"
        icon: "/Resources/Panel_icons/meter.svg"
        fill: Theme.color("ThemeForegroundColor", Theme.revision)
        background: Theme.color("ThemeBasePanelBackground", Theme.revision)
        borderBrush: Theme.brush("BasePanelBorderBrush").color
        PressureWidget { objectName: "tile" }
    }
})qml")))
        << scene.Warnings().join('\n').toStdString();
    QQuickItem *tile = scene.Find("tile");
    ASSERT_TRUE(tile);

    // Nothing yet: empty texts, no band, the indicator at the bottom in its own colour.
    EXPECT_EQ(Text(scene, "currentValue"), "");
    EXPECT_EQ(Text(scene, "PART_IndicatorLegend"), "");

    tile->setProperty("yesterdaysForecast", QVariant::fromValue(Hours({1009})));
    // The current hour has a neighbour on both sides, so yesterday's 1009 must not turn up in any
    // text.
    tile->setProperty("hourlyForecast", QVariant::fromValue(Hours({1012, 1013.25, 1014}, 1)));
    tile->setProperty("barometerUnit", QVariant::fromValue(BarometerUnits::HPa));
    scene.Settle();
    EXPECT_EQ(Text(scene, "currentValue"), "1013.25");
    EXPECT_EQ(Text(scene, "currentPreference"), "1013.25 hPa");
    EXPECT_EQ(Text(scene, "previousHour"), "1012.00");
    EXPECT_EQ(Text(scene, "nextHour"), "1014.00");
    EXPECT_EQ(Text(scene, "PART_IndicatorLegend"), "MID");
    // The lower 1012 gets the down arrow and the higher 1014 the up arrow.
    EXPECT_EQ(Path(scene, "previousArrow"), "qrc:/Resources/arrow-down.svg");
    EXPECT_EQ(Path(scene, "nextArrow"), "qrc:/Resources/arrow-up.svg");
    // rgba() gives alpha, red, green and blue in that order, so the leading FF means opaque. The
    // clock has not been advanced yet: the pill has its band's colour before the move is over.
    EXPECT_EQ(scene.Find("indicator")->property("drawnPillBrush").value<QColor>().rgba(), 0xFF049D3Cu);
    // After the move, five bars are lit (1013.25 on 865 to 1090) and the pointer points at Bar4.
    clock.Advance(indicatorMove);
    scene.Settle();
    // 1013.25 lies (1013.25 - 865) / 225, or about 0.66, of the way up the scale. Bar4 is the
    // topmost lit bar and Bar3 the first dim one, so higher numbers are lower down.
    EXPECT_DOUBLE_EQ(scene.Find("Bar4")->opacity(), 1);
    EXPECT_DOUBLE_EQ(scene.Find("Bar3")->opacity(), 0.2);
    // The pointer and the bars may have different parents, so their middles are compared in scene
    // coordinates.
    auto centreY = [](QQuickItem *item) { return item->mapToScene(QPointF(0, item->height() / 2)).y(); };
    EXPECT_NEAR(centreY(scene.Find("PART_Indicator")), centreY(scene.Find("Bar4")), 0.01);
    scene.SavePng("pressure-tile.png");

    // The unit may arrive as an enum value, as above, or as a plain number. Only the preference
    // text is converted: 1013.25 hPa is 29.92 inHg, while the main value stays in hPa.
    tile->setProperty("barometerUnit", 0); // inHg, as the preferences give it
    EXPECT_EQ(Text(scene, "currentPreference"), "29.92 inHg");
    EXPECT_EQ(Text(scene, "currentValue"), "1013.25");

    // The info button's flyout names the band and explains it.
    QQuickItem *button = scene.Find("infoButton");
    EXPECT_EQ(button->property("leftPadding").toDouble(), 0); // none of the button theme's padding
    EXPECT_EQ(button->property("rightPadding").toDouble(), 0);
    // The click needs window coordinates, so the middle of the button is mapped from its own
    // coordinates to the scene.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(scene.Window(), Qt::LeftButton, {}, centre.toPoint());
    scene.Settle();
    QObject *flyout = scene.Root()->findChild<QObject *>("infoFlyout");
    ASSERT_TRUE(flyout);
    EXPECT_TRUE(flyout->property("visible").toBool());
    // The flyout writes the band as "Mid", while the legend on the indicator has it in capitals.
    EXPECT_EQ(Text(scene, "statusText"), "Mid");
    EXPECT_TRUE(Text(scene, "statusDescription").startsWith("Represents the normal"));
    scene.SavePng("pressure-tile-flyout.png");

    // No current pressure: no band legend and the default pill, not the lowest band.
    tile->setProperty("hourlyForecast", QVariant::fromValue(Hours({1012, None, 1014}, 1)));
    // Lets the move started by this change run out before the bars are read.
    clock.Advance(indicatorMove);
    EXPECT_EQ(Text(scene, "currentValue"), "");
    EXPECT_EQ(Text(scene, "PART_IndicatorLegend"), "");
    EXPECT_EQ(scene.Find("indicator")->property("drawnPillBrush").value<QColor>().rgba(), 0xFFFFBF29u);
    // 0.45 is neither the 1 of a lit bar nor the 0.2 of a dim one, so having no value differs from
    // a value at the low end.
    EXPECT_DOUBLE_EQ(scene.Find("Bar8")->opacity(), 0.45);
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}
