// SPDX-License-Identifier: MIT
#include "TileScene.h"

#include "app/Widgets/SunMoon/SunMoonWidgetBase.h"

#include "ui/Qml/ThemeContext.h"

#include <QImage>
#include <QLocale>

#include <cstdlib>

using namespace Corvanel::Weather::Widgets;
using Corvanel::Weather::Models::Implementation::TimeFormatUnits;
using Corvanel::Weather::Models::Implementation::SunMoon::SunMoonPoint;

namespace {

// The record is wrapped in a QVariant because the tile's properties are set from outside as
// variants.
QVariant Record(const char *sunrise, const char *sunset, const char *dayLength, const char *moonrise,
                const char *moonset)
{
    SunMoonPoint point;
    point.SetSunrise(QString::fromLatin1(sunrise));
    point.SetSunset(QString::fromLatin1(sunset));
    point.SetDayLength(QString::fromLatin1(dayLength));
    point.SetMoonrise(QString::fromLatin1(moonrise));
    point.SetMoonset(QString::fromLatin1(moonset));
    return QVariant::fromValue(point);
}

// Reading Theme.revision inside each binding makes it a dependency, so the colours are evaluated
// again when the revision changes. Sun and moon share one background key.
const char *const Tile = R"qml(SunMoonWidget {
        objectName: "tile"
        sunFillColor: Theme.color("ThemeSunFillColor", Theme.revision)
        moonFillColor: Theme.color("ThemeMoonFillColor", Theme.revision)
        sunBackgroundColor: Theme.color("ThemeSunMoonBackgroundColor", Theme.revision)
        moonBackgroundColor: Theme.color("ThemeSunMoonBackgroundColor", Theme.revision)
    })qml";

// The pixels inside each hour label's box that have a ring's colour (the sun's fill, the moon's
// fill or the rings' track): the labels stand where the rings pass, and must stay readable.
void ExpectNoRingColourUnderTheHourLabels(TileScene &tile, const char *variant)
{
    // The picture is taken as the window stands, so callers let the scene settle after a change of
    // theme. The ring colours are read from the charts at the same moment, which lets one check
    // serve both variants.
    const QImage picture = tile.scene.Window()->grabWindow();
    QQuickItem *sun = tile.scene.Find(QStringLiteral("SunChart"));
    QQuickItem *moon = tile.scene.Find(QStringLiteral("MoonChart"));
    const QColor rings[] = {sun->property("fillColor").value<QColor>(), moon->property("fillColor").value<QColor>(),
                            sun->property("trackColor").value<QColor>()};
    // The three channel differences are added up and must stay below 24: 7 in each channel (21)
    // still counts as the ring's colour, 8 in each (24) no longer does.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
    };
    for (const char *name : {"twelveMidday", "sixMorning", "sixAfternoon", "twelveMidnight"}) {
        QQuickItem *label = tile.scene.Find(QString::fromLatin1(name));
        ASSERT_TRUE(label) << name;
        // The box is cut to the picture so that no pixel outside it is asked for; a label wholly
        // outside gives an empty box and fails below.
        const QRect box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).toRect()
                              .intersected(picture.rect());
        ASSERT_FALSE(box.isEmpty()) << name;
        // Only opaque ring colours are counted, since a translucent one is blended with what lies
        // under it and never shows as its own value. A pixel close to two ring colours counts
        // twice, which does no harm because the expected number is zero.
        int ringPixels = 0;
        // QRect's bottom() and right() are the last row and column inside the box, hence <= in
        // both loops.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                for (const QColor &ring : rings)
                    ringPixels += ring.alpha() == 255 && near(picture.pixelColor(x, y), ring) ? 1 : 0;
        EXPECT_EQ(ringPixels, 0) << variant << ' ' << name;
    }
}

// The German default locale shows that the AM and PM texts and the day length do not depend on the
// user's language.
class SunMoonTileLayout : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(SunMoonTileLayout, ShowsTheDialTimesAndArcsAndFollowsTheClock)
{
    TileScene tile("DAYLIGHT", "/Resources/Panel_icons/sun.svg", Tile);
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();
    // Until the tile has a valid record, the charts stay hidden.
    EXPECT_FALSE(tile.Visible("SunChart"));

    tile.Set("isSunMoonPointValid", true);
    tile.Set("timeUnit", QVariant::fromValue(TimeFormatUnits::TwelveHr));
    tile.Set("sunMoonPoint", Record("7:12:00 AM", "4:48:00 PM", "9:36:00", "10:00 PM", "9:00 AM"));
    EXPECT_EQ(tile.Text("SunRaiseText"), "07:12 AM");
    EXPECT_EQ(tile.Text("sunSet"), "04:48 PM");
    EXPECT_EQ(tile.Text("dayLength"), "9h, 36m");
    EXPECT_EQ(tile.Text("twelveMidday"), "12 PM");
    EXPECT_EQ(tile.Text("sixMorning"), "6 AM");
    EXPECT_EQ(tile.Text("sixAfternoon"), "6 PM");
    EXPECT_EQ(tile.Text("twelveMidnight"), "12 AM");

    QQuickItem *sun = tile.scene.Find(QStringLiteral("SunChart"));
    QQuickItem *moon = tile.scene.Find(QStringLiteral("MoonChart"));
    EXPECT_TRUE(sun->isVisible());
    // Midnight is at 90 degrees and a day is a full turn: 7:12 is 432 of 1440 minutes, or 108
    // degrees, which gives 198. The value is the share of the day in percent: 9 h 36 min is 576
    // minutes, or 40.
    EXPECT_DOUBLE_EQ(sun->property("startAngle").toDouble(), 198);
    EXPECT_DOUBLE_EQ(sun->property("value").toDouble(), 40);
    EXPECT_EQ(sun->property("fillColor").value<QColor>().rgba(), 0xFFFFBF29u);
    // 22:00 is 330 degrees past midnight, so the arc starts at 420, beyond a full turn and not
    // wrapped. The moonset at 9:00 is on the next day, 11 hours later.
    EXPECT_DOUBLE_EQ(moon->property("startAngle").toDouble(), 420);
    EXPECT_NEAR(moon->property("value").toDouble(), 11.0 / 24 * 100, 1e-9);
    EXPECT_GT(sun->width(), moon->width()); // the sun's ring lies outside the moon's
    tile.scene.SavePng("sun-moon-tile.png");
    // The labels stand on the rings, and no ring colour shows inside them.
    ExpectNoRingColourUnderTheHourLabels(tile, "dark");
    // The theme host is reached through the shared context and not through the tile, so the dark
    // variant has to be set again after the light pictures.
    Corvanel::Ui::ThemeContext::Current().Host().SetRequestedThemeVariant(Corvanel::Ui::ThemeVariant::Light);
    tile.scene.Settle();
    tile.scene.SavePng("sun-moon-tile-light.png");
    ExpectNoRingColourUnderTheHourLabels(tile, "light");
    Corvanel::Ui::ThemeContext::Current().Host().SetRequestedThemeVariant(Corvanel::Ui::ThemeVariant::Dark);
    tile.scene.Settle();

    // A plain integer must be accepted as well as the enum value used above.
    tile.Set("timeUnit", 1); // 24 hours, as the preferences give it
    EXPECT_EQ(tile.Text("SunRaiseText"), "07:12");
    EXPECT_EQ(tile.Text("sixAfternoon"), "18");
    EXPECT_EQ(tile.Text("twelveMidnight"), "00");

    // The message is set while the data still shows; clearing the valid flag then swaps the grid
    // for the message.
    tile.Set("sunMoonStatusMessage", QStringLiteral("This data is currently unavailable."));
    tile.Set("isSunMoonPointValid", false);
    EXPECT_FALSE(tile.Visible("dataGrid"));
    EXPECT_TRUE(tile.Visible("unavailable"));
    EXPECT_EQ(tile.Text("statusMessage"), "This data is currently unavailable.");
    tile.scene.SavePng("sun-moon-tile-unavailable.png");
    // Checked last, so that QML warnings from every change above are included.
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}

TEST(SunMoonArcs, AGaugeStaysEmptyUntilItsRangeAndBothColoursExist)
{
    using Corvanel::Weather::Models::Implementation::DoubleRange;
    // The second colour is translucent (alpha 0x33), which is enough for it to count as a colour.
    const QColor sun = QColor::fromRgba(0xFFFFBF29), back = QColor::fromRgba(0x33426C95);
    EXPECT_FALSE(SunMoonWidgetBase::ArcOf(std::nullopt, sun, back));
    // An all-zero colour stands for one not set yet, and either colour missing is enough to give
    // no arc.
    EXPECT_FALSE(SunMoonWidgetBase::ArcOf(DoubleRange(180, 50), QColor::fromRgba(0), back));
    EXPECT_FALSE(SunMoonWidgetBase::ArcOf(DoubleRange(180, 50), sun, QColor::fromRgba(0)));
    // A transparent colour that is not all zero is a colour.
    const auto arc = SunMoonWidgetBase::ArcOf(DoubleRange(180, 50), sun, QColor::fromRgba(0x00FFFFFF));
    // The ASSERT guards the dereferences below. Start angle and value are passed on from the range
    // unchanged.
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->StartAngle, 180);
    EXPECT_EQ(arc->Value, 50);
}
