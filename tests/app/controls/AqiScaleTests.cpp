// SPDX-License-Identifier: MIT
#include "app/Controls/AqiScale.h"
#include "app/Controls/PollutantValueFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

using namespace Corvanel::Weather::Controls;

// Pins down the numbers behind the scale: a reading becomes a percentage of 500, the percentage
// becomes the pointer tip's place, and the cell edges divide the same range over the strip's
// width. The last test covers PollutantValueFormat, which writes readings in the default locale, a
// setting shared by the whole process.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Values outside the range pass through, 600 as 120 and -20 as -4; holding the pointer on the
// strip is left to PointerTip.
TEST(AqiScale, ScaledValueIsAPercentageOfFiveHundredNotClamped)
{
    struct Case { std::optional<double> Value; double Scaled; } cases[] = {
        {0.0, 0}, {250.0, 50}, {500.0, 100}, {42.0, 8.4}, {600.0, 120}, {-20.0, -4}, {std::nullopt, 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(AqiScale::ScaledValue(c.Value), c.Scaled) << c.Value.value_or(-999);
}

// The tip's place from the bar's left edge: the strip runs from 6 to 302.
TEST(AqiScale, PointerStandsWithinTheStrip)
{
    // The tip is 6 plus 2.96 for a percent, held within 6 and 302: 50 is 10 percent, hence 35.6.
    // NaN needs its own row because it compares false with both limits.
    struct Case { std::optional<double> Value; double Tip; } cases[] = {
        {0.0, 6}, {250.0, 154}, {500.0, 302}, {600.0, 302}, {-20.0, 6}, {std::nullopt, 6},
        {50.0, 35.6}, {300.0, 183.6}, {NaN, 6}};
    for (const auto &c : cases)
        EXPECT_NEAR(AqiScale::PointerTip(AqiScale::ScaledValue(c.Value)), c.Tip, 1e-9) << c.Value.value_or(-999);
}

TEST(AqiScale, CellEdgesFallOnTheCategoryLimits)
{
    // 296 wide for 0 to 500: the edges at 50, 100, 150, 200 and 300.
    const auto edges = AqiScale::CellEdges(AqiScale::TrackWidth);
    const double limits[] = {0, 50, 100, 150, 200, 300, 500};
    for (size_t i = 0; i < edges.size(); ++i)
        EXPECT_NEAR(edges[i], limits[i] * 296 / 500, 1e-9) << i;
    // The strip's outer corners are rounded, the inner ones square; the outline holds the
    // border and the five dividers.
    const QStringList cells = AqiScale::CellPaths(296, 12, 5);
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0].count(u'A'), 2);
    EXPECT_EQ(cells[1].count(u'A'), 0);
    EXPECT_EQ(cells[5].count(u'A'), 2);
    // The top edge starts at 5, past the corner's radius, and ends at the limit of 50, which is 50
    // * 296 / 500 = 29.6.
    EXPECT_TRUE(cells[0].startsWith("M 5 0 L 29.6 0")) << cells[0].toStdString();
    const QString outline = AqiScale::OutlinePath(296, 12, 5);
    EXPECT_EQ(outline.count(u'M'), 6);
    // The divider at 300 stands at 177.6 and stops 2 short of the top and bottom of the 12 high
    // strip.
    EXPECT_TRUE(outline.contains("M 177.6 2 L 177.6 10")) << outline.toStdString();
}

TEST(PollutantValueFormat, CultureFormatsAndMissingReadings)
{
    // An empty format gives one decimal. 0.25 is exact in binary, so "0.3" shows that a half
    // rounds up here and not to the even digit.
    struct Case { const char *Locale; std::optional<double> Value; QString Format; const char *Text; } cases[] = {
        {"en_US", 12.34, QString(), "12.3"},
        {"en_US", 3.6, "n0", "4"},
        {"en_US", 123.6, "n0", "124"},
        {"en_US", 1234.5, "n1", "1,234.5"},
        {"en_US", 0.25, "n1", "0.3"},
        {"de_DE", 1234.56, "n1", "1.234,6"},
        {"en_US", std::nullopt, QString(), "-"},
        {"en_US", std::nullopt, "n0", "-"}};
    for (const auto &c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.Locale)));
        EXPECT_EQ(PollutantValueFormat::Format(c.Value, c.Format), QString::fromUtf8(c.Text)) << c.Locale << " " << c.Text;
    }
    // Later tests in the process get the C locale and not the last row's.
    QLocale::setDefault(QLocale::c());
}

} // namespace
