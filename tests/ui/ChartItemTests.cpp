// SPDX-License-Identifier: MIT
#include "ui/Qml/ColumnChart.h"
#include "ui/Qml/RingGauge.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace Corvanel::Ui;
using Corvanel::Ui::Testing::QmlSnapshot;

namespace {

// Loads the chart and gauge items from small QML scenes and checks what they really paint, along
// with their labels and hover state. A test creates a scene, sets points and callbacks from C++,
// lets the scene settle and grabs an image. Expected pixel positions come from the chart's own
// layout rather than from fixed numbers, so they follow the room taken by labels and title. Every
// test also expects the scene to have logged no warnings.
constexpr double Hour = 36'000'000'000; // time ticks
constexpr double T0 = 6.38e17;
// The top byte is the alpha, 0x40, so about a quarter of the colour shows over the background.
constexpr QRgb Amber = 0x40FFBF29;

// Channels within a rounding step of each other (blending and antialiasing).
::testing::AssertionResult Near(QRgb actual, QRgb expected, int tolerance = 2)
{
    // Alpha is left out of the comparison, as the probed pixels come from a scene with an opaque
    // background.
    const bool close = std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
                       std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
                       std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
    if (close)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << QString::number(actual, 16).toStdString() << " is not "
                                         << QString::number(expected, 16).toStdString();
}

// Amber at alpha 0x40 over black.
QRgb AmberOverBlack()
{
    // Over black, blending reduces to channel * alpha / 255: red 255 stays at 64, green 191
    // becomes 47 and blue 41 becomes 10. The integer division rounds down, which the tolerance of
    // Near absorbs.
    const auto over = [](int channel) { return channel * qAlpha(Amber) / 255; };
    return qRgb(over(qRed(Amber)), over(qGreen(Amber)), over(qBlue(Amber)));
}

// A black scene, as large as the window, holding one chart named "chart".
ColumnChart *LoadChart(QmlSnapshot &scene, const char *settings)
{
    // The settings are pasted into the body of the ColumnChart element, so they must be valid QML
    // property lines.
    const QByteArray qml = QByteArray(R"qml(import QtQuick
import Tavelo.Ui
Rectangle {
    color: "black"
    ColumnChart { objectName: "chart"; anchors.fill: parent; )qml") + settings + "}\n}\n";
    // An expectation, since the ASSERT macros cannot be used in a function that returns a value.
    // Callers therefore assert on the returned pointer, which is null when no ColumnChart is
    // found.
    EXPECT_TRUE(scene.Load(qml, QStringLiteral("Chart.qml"))) << scene.Warnings().join('\n').toStdString();
    // The root rectangle has no size of its own. Without this the chart, which fills its parent,
    // would have no area to paint.
    if (scene.Root())
        scene.Root()->setSize(scene.Window()->size());
    return qobject_cast<ColumnChart *>(scene.Find(QStringLiteral("chart")));
}

// Puts the values one hour apart from T0, matching the xInterval in the settings. NaN stands for a
// point without a value.
std::vector<ChartColumn> Hours(const std::vector<double> &values)
{
    std::vector<ChartColumn> points;
    for (std::size_t i = 0; i < values.size(); ++i)
        points.push_back({T0 + static_cast<double>(i) * Hour, values[i]});
    return points;
}

} // namespace

TEST(ColumnChartItem, DrawsColumnsInTheirColourAndTheHighlightTint)
{
    QmlSnapshot scene({6 * 34, 206});
    ColumnChart *chart = LoadChart(scene, R"q(
        fill: "#64A2FF"; stroke: "black"; maxBarWidth: 32; columnPadding: 2
        xInterval: 36000000000; yMinLimit: -0.000001; yMaxLimit: 1; yMinStep: 0.5
        labelSize: 1; xSeparatorColor: "transparent"; ySeparatorColor: "transparent")q");
    ASSERT_TRUE(chart);
    chart->SetPoints(Hours({0.5, 1, 0, 0.25, 0.75, 0.1}));
    // Empty texts keep label ink out of the pixels probed below.
    chart->SetXLabeler([](double) { return QString(); });
    chart->SetYLabeler([](double) { return QString(); });
    const double centre = T0 + 2 * Hour;
    // The band covers the slot of the third point, whose value is 0, so no column hides the tint
    // there.
    chart->SetSections({{centre - Hour / 2, centre + Hour / 2, -0.000001, 1, QColor::fromRgba(Amber)}});
    scene.Settle();
    const QImage image = scene.Grab();
    scene.SavePng(QStringLiteral("column-chart-highlight.png"));

    // Read after the points and settings are in place, so its positions match the grabbed image.
    const ColumnChartLayout layout = chart->Layout();
    const auto slotCentre = [&](int i) { return qRound(layout.XToPixel(T0 + i * Hour)); };
    // Inside the columns: the fill; the column of 0.5 ends half-way up.
    const int middle = qRound(layout.YToPixel(0.5));
    // Five pixels to either side of the column's top keep clear of the blended edge: fill below
    // it, background above it.
    EXPECT_TRUE(Near(image.pixel(slotCentre(0), middle + 5), 0xFF64A2FF));
    EXPECT_TRUE(Near(image.pixel(slotCentre(0), middle - 5), 0xFF000000));
    EXPECT_TRUE(Near(image.pixel(slotCentre(1), qRound(layout.YToPixel(0.9))), 0xFF64A2FF));
    // The zero column draws nothing above the baseline; its slot shows the amber band.
    const int base = qRound(layout.YToPixel(0));
    for (int y : {base - 2, middle, qRound(layout.YToPixel(0.95))})
        EXPECT_TRUE(Near(image.pixel(slotCentre(2), y), AmberOverBlack())) << "y " << y;
    // The band ends at its slot: beside it, above the short columns, plain black.
    EXPECT_TRUE(Near(image.pixel(slotCentre(3), qRound(layout.YToPixel(0.5))), 0xFF000000));
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST(ColumnChartItem, LabelsComeFromTheCallbacksAndEmptyOnesKeepTheirPlace)
{
    // The extra 60 pixels leave room for the title and the value labels beside the six columns.
    QmlSnapshot scene({6 * 34 + 60, 240});
    ColumnChart *chart = LoadChart(scene, R"q(
        fill: "#8729FF"; xInterval: 36000000000; yMinLimit: -0.000001; yMaxLimit: 0.12; yMinStep: 0.02
        labelColor: "white"; yTitle: "Precipitation (mm)"; yTitlePadding: [0, 0, 0, 20])q");
    ASSERT_TRUE(chart);
    chart->SetPoints(Hours({0.02, 0.04, 0.06, 0.08, 0.1, 0.12}));
    chart->SetXLabeler([](double ticks) {
        // Times near T0 are rounded doubles, so the hour is rounded to a whole number before it is
        // compared.
        return std::llround((ticks - T0) / Hour) == 3 ? QStringLiteral("3 AM") : QString();
    });
    chart->SetYLabeler([](double value) { return QString::number(value, 'f', 2); });
    scene.Settle();
    const QImage image = scene.Grab();
    scene.SavePng(QStringLiteral("column-chart-labels.png"));

    // Every separator asks the callback, 0 and the top included; empty time labels are kept.
    ASSERT_EQ(chart->ValueLabels().size(), 7u);
    EXPECT_EQ(chart->ValueLabels().front(), "0.00");
    EXPECT_EQ(chart->ValueLabels().back(), "0.12");
    EXPECT_EQ(chart->TimeLabels(), (std::vector<QString>{"", "", "", "3 AM", "", ""}));

    // The one non-empty time label stands under its own slot, not moved into the first.
    const ColumnChartLayout layout = chart->Layout();
    // Counts bright pixels in the label area below the plot, within 0.4 of a slot either side of
    // the centre so that neighbouring slots stay out. Starting at the label top matters: the red
    // of the column fill is 0x87, which would pass the threshold too.
    const auto inked = [&](int slot) {
        const int x0 = qRound(layout.XToPixel(T0 + (slot - 0.4) * Hour));
        const int x1 = qRound(layout.XToPixel(T0 + (slot + 0.4) * Hour));
        int count = 0;
        for (int y = qRound(layout.XLabelTop()); y < image.height(); ++y)
            for (int x = x0; x < x1; ++x)
                count += qRed(image.pixel(x, y)) > 0x80;
        return count;
    };
    EXPECT_GT(inked(3), 0);
    for (int slot : {0, 1, 2, 4, 5})
        EXPECT_EQ(inked(slot), 0) << "slot " << slot;
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST(ColumnChartItem, HoverAndPressShowTheFormattersText)
{
    QmlSnapshot scene({6 * 34, 206});
    ColumnChart *chart = LoadChart(scene, "xInterval: 36000000000; yMaxLimit: 1; yMinStep: 0.5; tooltipBackground: \"#204060\"");
    ASSERT_TRUE(chart);
    chart->SetPoints(Hours({0.5, 1, 0, 0.25, std::nan(""), 0.1}));
    chart->SetYLabeler([](double value) { return QString::number(value, 'f', 2); });
    chart->SetToolTipFormatter([](int index) { return QStringLiteral("Now: %1").arg(index); });
    scene.Settle();
    const ColumnChartLayout layout = chart->Layout();
    // One height serves for every point because the whole slot reacts to the pointer. The fifth
    // point has no column that could be hit at all.
    const auto at = [&](int i) { return QPoint(qRound(layout.XToPixel(T0 + i * Hour)), 100); };

    QTest::mouseMove(scene.Window(), at(3));
    EXPECT_EQ(chart->hoveredIndex(), 3);
    // The formatter supplies the first line, and the value labeler the second: 0.25 with two
    // decimals.
    EXPECT_EQ(chart->toolTipText(), "Now: 3\n0.25");
    // The box stands above the column of 0.25, centred on it.
    const QImage image = scene.Grab();
    scene.SavePng(QStringLiteral("column-chart-tooltip.png"));
    // The box ends LabelGap above the column, so three pixels further up is inside it. Two pixels
    // above the column is still in the gap and must not show the box colour.
    const int aboveColumn = qRound(layout.YToPixel(0.25)) - ColumnChartLayout::LabelGap - 3;
    EXPECT_TRUE(Near(image.pixel(at(3).x(), aboveColumn), 0xFF204060));
    EXPECT_FALSE(Near(image.pixel(at(3).x(), qRound(layout.YToPixel(0.25)) - 2), 0xFF204060));

    // A tap (a touch arrives as a press) picks the column under it; a point without a value
    // shows the title alone.
    QTest::mousePress(scene.Window(), Qt::LeftButton, {}, at(4));
    QTest::mouseRelease(scene.Window(), Qt::LeftButton, {}, at(4));
    // The release does not clear the choice, so the tooltip stays after a tap.
    EXPECT_EQ(chart->hoveredIndex(), 4);
    EXPECT_EQ(chart->toolTipText(), "Now: 4");

    // New points drop the shown tooltip.
    chart->SetPoints(Hours({0.5}));
    // The old index 4 would point past the end of the new list, which holds a single point.
    EXPECT_EQ(chart->hoveredIndex(), -1);
    EXPECT_EQ(chart->toolTipText(), "");
    EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
}

TEST(ColumnChartItem, UnusableLimitsPaintABoundedAxis)
{
    struct Case
    {
        const char *settings;
        // 0 means that the number of value separators is not checked for this row.
        std::size_t separators;
    };
    // A step of 0 divides the range into sixths, hence 7 separators. Equal or reversed limits
    // leave one. A range of 1e9 with a step of 1e-9 would need 1e18 lines and is held to 32. The
    // last row strains the time ticks instead.
    for (const Case &c : std::vector<Case>{{"yMinLimit: 0; yMaxLimit: 1; yMinStep: 0", 7},
                                           {"yMinLimit: 0; yMaxLimit: 0; yMinStep: 0", 1},
                                           {"yMinLimit: 1; yMaxLimit: -1; yMinStep: -1", 1},
                                           {"yMinLimit: 0; yMaxLimit: 1e9; yMinStep: 1e-9", 32},
                                           {"xInterval: 0; yMaxLimit: 1; minSeparators: 100000", 0}}) {
        QmlSnapshot scene({300, 200});
        ColumnChart *chart = LoadChart(scene, c.settings);
        ASSERT_TRUE(chart) << c.settings;
        chart->SetPoints(Hours({0.5, 1, 0.25}));
        if (c.separators > 0) {
            // Read before the scene settles, so the separators must be available without a paint.
            EXPECT_EQ(chart->ValueSeparators().size(), c.separators) << c.settings;
        }
        EXPECT_LE(chart->TimeTicks().size(), 512u) << c.settings;
        scene.Settle();
        EXPECT_FALSE(scene.Grab().isNull()) << c.settings;
        EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
    }
}

TEST(RingGaugeItem, ArcCoversItsShareOfTheTurnOverTheTrack)
{
    struct Case
    {
        const char *name;
        double start, value, max;
        std::vector<double> filled, track; // angles (clockwise from 3 o'clock) to probe
    };
    // The probed angles stay away from the ends of the arc, where the colours blend. For 65
    // percent the arc runs from 270 over 504, which is 144 after a full turn, so 0 and 130 are
    // filled and 160 is track.
    const std::vector<Case> cases = {
        {"sun 06:00 to 18:00: the upper half", 180, 50, 100, {200, 270, 340}, {20, 90, 160}},
        {"humidity 65 percent from the top", 270, 65, 100, {280, 0, 130}, {160, 180, 260}},
        {"index scale", 270, 0.65, 1, {280, 0, 130}, {160, 180, 260}},
        {"nothing yet", 270, 0, 100, {}, {0, 90, 180, 270}},
    };
    for (const Case &c : cases) {
        QmlSnapshot scene({100, 100});
        // QByteArray::number writes a decimal point in every locale, so 0.65 stays valid QML.
        const QByteArray qml = QByteArray(R"qml(import QtQuick
import Tavelo.Ui
Rectangle {
    color: "black"
    RingGauge {
        objectName: "gauge"; anchors.fill: parent
        fillColor: "#FF0000"; trackColor: "#0000FF"; innerRadius: 20; ringWidth: 5; trackWidth: 5
        label: "65%"; labelColor: "white"; labelSize: 18
        startAngle: )qml") + QByteArray::number(c.start) + "; value: " + QByteArray::number(c.value) +
                               "; maxValue: " + QByteArray::number(c.max) + "\n    }\n}\n";
        ASSERT_TRUE(scene.Load(qml, QStringLiteral("Gauge.qml"))) << scene.Warnings().join('\n').toStdString();
        scene.Root()->setSize(scene.Window()->size());
        scene.Settle();
        const QImage image = scene.Grab();
        // The loop variable is a reference into the vector, so the pointer difference is the row's
        // index and names the pictures 0 to 3.
        scene.SavePng(QStringLiteral("ring-gauge-%1.png").arg(&c - cases.data()));
        // In a 100 by 100 item the ring lies between radius 45 and 50, so 47.5 is its middle. Half
        // a pixel is taken off because pixel n has its centre at n + 0.5: angle 0 reads column 97.
        const auto probe = [&](double degrees) {
            const double radians = degrees * M_PI / 180; // clockwise on screen: y grows down
            return image.pixel(qRound(50 + 47.5 * std::cos(radians) - 0.5),
                               qRound(50 + 47.5 * std::sin(radians) - 0.5));
        };
        // A wider tolerance than for the columns, as the curved ring is only 5 pixels wide and its
        // edges are blended.
        for (double a : c.filled)
            EXPECT_TRUE(Near(probe(a), 0xFFFF0000, 8)) << c.name << " at " << a;
        for (double a : c.track)
            EXPECT_TRUE(Near(probe(a), 0xFF0000FF, 8)) << c.name << " at " << a;
        // The hole stays clear apart from the label in the middle.
        EXPECT_TRUE(Near(image.pixel(50, 20), 0xFF000000)) << c.name;
        // Green tells the white label from the rest, because neither the red arc nor the blue
        // track contains any.
        int labelInk = 0;
        for (int y = 40; y < 60; ++y)
            for (int x = 30; x < 70; ++x)
                labelInk += qGreen(image.pixel(x, y)) > 0x80;
        EXPECT_GT(labelInk, 10) << c.name;
        EXPECT_TRUE(scene.Warnings().isEmpty()) << scene.Warnings().join('\n').toStdString();
    }
}
