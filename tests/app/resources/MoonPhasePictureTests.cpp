// SPDX-License-Identifier: MIT
// Each moon-phase picture shows its phase as the Moon looks from the northern hemisphere: the
// share of the disc that is lit, the side it is lit on, where the terminator crosses the disc's
// middle row, and whether the lit part is convex (quarters and gibbous moons) or hollowed out by
// the terminator (crescents).

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>

namespace {

enum class Shape { New, Crescent, Quarter, Gibbous, Full };

struct Phase
{
    const char *file;
    Shape shape;
    int litSide;  // +1 right (waxing), -1 left (waning)
};

void PrintTo(const Phase &phase, std::ostream *out) { *out << phase.file; }

// The pictures are drawn on a 64-unit canvas with the disc of radius 17.5 at its centre; its rim
// stroke reaches a quarter unit further.
constexpr double DiscRadiusShare = 17.75 / 64.0;

bool IsLit(QRgb pixel)
{
    // The lit disc is blue; the dashed unlit limb is a neutral grey.
    return qAlpha(pixel) >= 128 && qBlue(pixel) - qRed(pixel) >= 40;
}

struct Measure
{
    double litFraction = 0;    // of the whole disc
    double centroidX = 0;      // of the lit pixels, in disc radii from the centre
    int maxRowRuns = 0;        // the most separate lit runs on one row
    int maxColumnRuns = 0;     // ... on one column
    double terminatorX = 0;    // the middle row's lit edge towards the dark side, in disc radii
};

int LitRuns(const QImage &image, QPoint start, QPoint step)
{
    int runs = 0;
    bool inRun = false;
    for (QPoint p = start; image.rect().contains(p); p += step) {
        const bool on = IsLit(image.pixel(p));
        runs += on && !inRun;
        inRun = on;
    }
    return runs;
}

Measure MeasurePicture(const QImage &image, int litSide)
{
    const double cx = image.width() / 2.0;
    const double radius = DiscRadiusShare * image.width();
    long lit = 0;
    double sumX = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsLit(image.pixel(x, y))) {
                ++lit;
                sumX += x + 0.5 - cx;
            }
        }
    }
    Measure m;
    m.litFraction = lit / (std::numbers::pi * radius * radius);
    m.centroidX = lit ? sumX / lit / radius : 0;
    for (int y = 0; y < image.height(); ++y)
        m.maxRowRuns = std::max(m.maxRowRuns, LitRuns(image, {0, y}, {1, 0}));
    for (int x = 0; x < image.width(); ++x)
        m.maxColumnRuns = std::max(m.maxColumnRuns, LitRuns(image, {x, 0}, {0, 1}));
    const int row = image.height() / 2;
    std::optional<int> first, last;
    for (int x = 0; x < image.width(); ++x) {
        if (IsLit(image.pixel(x, row))) {
            first = first.value_or(x);
            last = x;
        }
    }
    if (first) {
        const double edge = litSide > 0 ? *first : *last + 1;
        m.terminatorX = (edge - cx) / radius;
    }
    return m;
}

class MoonPhasePicture : public ::testing::TestWithParam<Phase>
{
};

TEST_P(MoonPhasePicture, ShowsItsPhase)
{
    const Phase &phase = GetParam();
    const QString path = QStringLiteral(":/Resources/Moon_Phases/%1.png").arg(QString::fromLatin1(phase.file));
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull()) << phase.file;
    const Measure m = MeasurePicture(image, phase.litSide);
    SCOPED_TRACE(::testing::Message() << "lit " << m.litFraction << ", centroid " << m.centroidX << ", terminator "
                                      << m.terminatorX << ", runs per row " << m.maxRowRuns << ", per column "
                                      << m.maxColumnRuns);
    const double side = phase.litSide;
    switch (phase.shape) {
    case Shape::New:
        EXPECT_LT(m.litFraction, 0.02);
        return;
    case Shape::Full:
        EXPECT_GT(m.litFraction, 0.97);
        EXPECT_NEAR(m.centroidX, 0.0, 0.03);
        EXPECT_EQ(m.maxColumnRuns, 1);
        return;
    case Shape::Crescent:
        EXPECT_GT(m.litFraction, 0.05);
        EXPECT_LT(m.litFraction, 0.45);
        EXPECT_GT(m.terminatorX * side, 0.1) << "the terminator must bulge towards the lit limb";
        EXPECT_EQ(m.maxColumnRuns, 2) << "a crescent's horns lie on one column";
        EXPECT_EQ(m.maxRowRuns, 1);
        break;
    case Shape::Quarter:
        EXPECT_NEAR(m.litFraction, 0.5, 0.05);
        EXPECT_NEAR(m.terminatorX, 0.0, 0.06) << "the terminator must be straight through the centre";
        break;
    case Shape::Gibbous:
        EXPECT_GT(m.litFraction, 0.55);
        EXPECT_LT(m.litFraction, 0.95);
        EXPECT_LT(m.terminatorX * side, -0.1) << "the terminator must bulge into the dark side";
        break;
    }
    EXPECT_GT(m.centroidX * side, 0.05) << "lit on the wrong side";
    if (phase.shape != Shape::Crescent) {
        EXPECT_EQ(m.maxRowRuns, 1) << "the dark part must not bite into the lit part";
        EXPECT_EQ(m.maxColumnRuns, 1) << "the dark part must not bite into the lit part";
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, MoonPhasePicture,
    ::testing::Values(Phase{"5_NEW_MOON", Shape::New, +1}, Phase{"4_WAXING_CRESCENT", Shape::Crescent, +1},
        Phase{"3_FIRST_QUARTER", Shape::Quarter, +1}, Phase{"2_WAXING_GIBBOUS", Shape::Gibbous, +1},
        Phase{"1_FULL_MOON", Shape::Full, +1}, Phase{"8_WANING_GIBBOUS", Shape::Gibbous, -1},
        Phase{"7_LAST_QUARTER", Shape::Quarter, -1}, Phase{"6_WANING_CRESCENT", Shape::Crescent, -1}),
    [](const auto &info) { return std::string(info.param.file); });

}  // namespace
