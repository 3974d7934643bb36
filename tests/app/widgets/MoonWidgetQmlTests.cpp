// SPDX-License-Identifier: MIT
#include "TileScene.h"

#include "weather/Models/Implementation/SunMoon/SunMoonPoint.h"
#include "weather/Models/Implementation/Units.h"

#include <QLocale>

using Corvanel::Weather::Models::Implementation::TimeFormatUnits;
using Corvanel::Weather::Models::Implementation::SunMoon::SunMoonPoint;

namespace {

// The record is copied into the variant, so the tile does not depend on the local point. A null
// dayLength becomes a null QString, which stands for a missing day length.
QVariant Record(const char *phase, const char *dayLength = "10:30:00")
{
    SunMoonPoint point;
    point.SetMoonPhase(QString::fromLatin1(phase));
    point.SetMoonIlluminationPercentage(QStringLiteral("45.23"));
    point.SetMoonrise(QStringLiteral("7:05 PM"));
    point.SetMoonset(QStringLiteral("8:10 AM"));
    point.SetGoldenHour(QStringLiteral("6:30 PM"));
    point.SetDayLength(QString::fromLatin1(dayLength));
    return QVariant::fromValue(point);
}

// Fixes the default locale so that "45.2%" is written with a point, and resets it afterwards
// because it applies to the whole process.
class MoonTileLayout : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

// One tile goes through all states in turn, and each step starts from what the previous one left
// on screen. Moving or removing a step changes what the later checks mean.
TEST_F(MoonTileLayout, SwitchesBetweenTheDataAndTheUnavailableView)
{
    TileScene tile("MOON", "/Resources/Panel_icons/moon.svg", R"qml(MoonWidget { objectName: "tile" })qml");
    ASSERT_TRUE(tile.loaded) << tile.Warnings().toStdString();

    // Not valid yet (the flag starts false): only the unavailable view, with the message.
    tile.Set("sunMoonStatusMessage", QStringLiteral("This data is currently unavailable."));
    EXPECT_FALSE(tile.Visible("dataView"));
    EXPECT_TRUE(tile.Visible("unavailableView"));
    EXPECT_EQ(tile.Text("statusMessage"), "This data is currently unavailable.");
    tile.scene.SavePng("moon-tile-unavailable.png");

    tile.Set("timeUnit", QVariant::fromValue(TimeFormatUnits::TwelveHr));
    tile.Set("sunMoonPoint", Record("Waxing Gibbous"));
    tile.Set("isSunMoonPointValid", true);
    EXPECT_TRUE(tile.Visible("dataView"));
    EXPECT_FALSE(tile.Visible("unavailableView"));
    EXPECT_EQ(tile.Text("phaseName"), "Waxing Gibbous");
    EXPECT_EQ(tile.scene.Find("phaseImage")->property("source").toUrl(),
              QUrl("qrc:/Resources/Moon_Phases/2_WAXING_GIBBOUS.png"));
    // The record's texts are parsed and written anew, not passed through: 45.23 is cut to one
    // decimal, and "6:30 PM" gets a two-digit hour.
    EXPECT_EQ(tile.Text("illumination"), "45.2%");
    EXPECT_EQ(tile.Text("goldenHour"), "06:30 PM");
    EXPECT_EQ(tile.Text("moonrise"), "07:05 PM");
    EXPECT_EQ(tile.Text("moonset"), "08:10 AM");
    tile.scene.SavePng("moon-tile.png");

    tile.Set("timeUnit", 1); // 24 hours, as the preferences give it
    // Only the unit changed, so the tile must format the record it already holds again: 7:05 PM
    // becomes 19:05.
    EXPECT_EQ(tile.Text("moonrise"), "19:05");

    // A record without a day length stays on the tile; the good one stays on screen.
    tile.Set("sunMoonPoint", Record("New Moon", nullptr));
    // The refused record names another phase, "New Moon", so the old name proves that nothing of
    // it was taken over.
    EXPECT_EQ(tile.Text("phaseName"), "Waxing Gibbous");
    // A phase outside the table: the name shows, the picture is empty.
    tile.Set("sunMoonPoint", Record("waxing gibbous"));
    // This record has a day length and is accepted. The lower-case name misses the picture table
    // because the lookup is case-sensitive.
    EXPECT_EQ(tile.Text("phaseName"), "waxing gibbous");
    EXPECT_TRUE(tile.scene.Find("phaseImage")->property("source").toUrl().isEmpty());

    // The flag alone switches the views; the last record is still set while the unavailable view
    // shows.
    tile.Set("isSunMoonPointValid", false);
    EXPECT_FALSE(tile.Visible("dataView"));
    EXPECT_TRUE(tile.Visible("unavailableView"));
    // Checked last, so it covers warnings from every step, including the one with an empty picture
    // source.
    EXPECT_TRUE(tile.Warnings().isEmpty()) << tile.Warnings().toStdString();
}
