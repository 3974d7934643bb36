// SPDX-License-Identifier: MIT
#include "app/ViewModels/PrecipitationGraph.h"
#include "app/Views/PrecipitationChartData.h"
#include "app/Views/PrecipitationPage.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using namespace Corvanel::Weather::Views;
using Corvanel::Weather::ViewModels::PrecipitationGraph;
using Corvanel::Weather::ViewModels::Charts::ChartPoint;
using Corvanel::Weather::ViewModels::Charts::ChartTicks;
using Corvanel::Weather::ViewModels::Charts::DateTimePoint;
using Corvanel::Weather::ViewModels::Charts::NumberLabeler;
using Corvanel::Weather::ViewModels::Charts::PointLabeler;
using Corvanel::Weather::ViewModels::Charts::RectangularSection;

// The view model's widths are made of the page's column limit and gap: the chart holds exactly
// its columns, and one slot of the time axis is one hour or one day.
TEST(PrecipitationPage, ChartLooksAgreeWithTheViewModelsWidths)
{
    // What the page's look and the view model must agree on, with the interval in ticks.
    struct Case
    {
        PrecipitationPage::ChartLook look;
        int columns;
        double width;
        qint64 interval;
    };
    const Case cases[] = {
        {PrecipitationPage::Hourly(), 30, 1018, ChartTicks::PerDay / 24},
        {PrecipitationPage::Daily(), 10, 700, ChartTicks::PerDay},
    };
    for (const auto &c : cases) {
        const auto properties = PrecipitationGraph::SetGraphProperties(c.columns, c.look.MaxBarWidth, 100, 1);
        EXPECT_NEAR(properties.Width, c.width, 1e-9);
        // Between n columns there are n - 1 gaps, so one padding is taken off again. For the daily
        // chart: (68.2 + 2) * 10 - 2 = 700.
        EXPECT_NEAR((c.look.MaxBarWidth + c.look.ColumnPadding) * c.columns - c.look.ColumnPadding, c.width, 1e-9);
        EXPECT_EQ(c.look.Interval, static_cast<double>(c.interval));
    }
    EXPECT_EQ(PrecipitationPage::Hourly().Fill.rgb(), 0xFF64A2FFu);
    EXPECT_EQ(PrecipitationPage::Daily().Fill.rgb(), 0xFF8729FFu);
    EXPECT_EQ(PrecipitationPage::Daily().MaxBarWidth, 68.2);
}

// A null QString counts as missing, just like an invalid variant or a null pointer.
TEST(PrecipitationPage, TileTextsFallBackToADash)
{
    const std::pair<QVariant, QString> cases[] = {
        {QVariant(), "-"},
        {QVariant::fromValue(nullptr), "-"},
        {QVariant(QString()), "-"},
        {QVariant(QString("")), ""},
        {QVariant(QString("0.12")), "0.12"},
        {QVariant(QString("Rain")), "Rain"},
    };
    for (const auto &[value, shown] : cases)
        EXPECT_EQ(PrecipitationPage::TileText(value), shown) << value.toString().toStdString();
    // The tile names are also the object names by which the page's tests find the tiles, so
    // renaming or moving one affects both.
    EXPECT_EQ(PrecipitationPage::TileOrder(),
              QStringList({"TotalPrecipTile", "RainTile", "ShowerTile", "SnowFallTile", "SnowDepthTile"}));
}

TEST(PrecipitationChartData, PointsSectionsAndCallbacksInTheChartsTerms)
{
    // A fixed UTC time keeps the ticks and the formatted texts independent of the machine's time
    // zone.
    const QDateTime six(QDate(2024, 5, 7), QTime(6, 0), QTimeZone::utc());
    // The second hour has no value. It must keep its place on the time axis as a column without a
    // value, neither dropped nor turned into 0.
    const QList<DateTimePoint> points = {{six, 0.5}, {six.addSecs(3600), std::nullopt}};
    const auto columns = PrecipitationChartData::Columns(points);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].X, static_cast<double>(ChartTicks::FromDateTime(six)));
    EXPECT_EQ(columns[0].Value, 0.5);
    EXPECT_EQ(columns[1].X - columns[0].X, static_cast<double>(ChartTicks::PerDay / 24));
    EXPECT_FALSE(columns[1].Value.has_value());

    RectangularSection band;
    band.Xi = 1;
    band.Xj = 2;
    band.Yi = -0.000001;
    band.Yj = 1.5;
    band.Fill = 0x40FFBF29;
    const auto sections = PrecipitationChartData::Sections({band});
    ASSERT_EQ(sections.size(), 1u);
    // The fill keeps its alpha of 0x40. QColor::fromRgba reads the alpha, whereas building a
    // QColor directly from the number would make it opaque.
    EXPECT_EQ(sections[0], (Corvanel::Ui::ChartSection{1, 2, -0.000001, 1.5, QColor::fromRgba(0x40FFBF29)}));

    // The callback takes a column index and looks the point up in the list. Index 1 still gets its
    // title although its value is missing; an index past the end or below zero gives an empty
    // text.
    const auto tip = PrecipitationChartData::ToolTip(
        PointLabeler([](const ChartPoint &p) { return p.Model.DateTime.toString("M/dd h:mm"); }), points);
    EXPECT_EQ(tip(0), "5/07 6:00");
    EXPECT_EQ(tip(1), "5/07 7:00");
    EXPECT_EQ(tip(2), "");
    EXPECT_EQ(tip(-1), "");
    // An unset labeler is a valid input: the resulting callback returns an empty text and does not
    // try to call it.
    EXPECT_EQ(PrecipitationChartData::ToolTip(PointLabeler(), points)(0), "");

    EXPECT_EQ(PrecipitationChartData::Labeler(NumberLabeler([](double v) { return QString::number(v); }))(2.5), "2.5");
    EXPECT_EQ(PrecipitationChartData::Labeler(NumberLabeler())(2.5), "");
}

} // namespace
