// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <limits>

namespace Corvanel::Ui {

// One row or column definition: a pixel size, Auto (sized to content) or a star weight
// sharing what is left, each within its own minimum and maximum.
struct GridLength
{
    enum class Unit { Pixel, Auto, Star };
    Unit Type = Unit::Star;
    double Value = 1;
    double Min = 0;
    double Max = std::numeric_limits<double>::infinity();

    static GridLength Pixel(double v) { return {Unit::Pixel, v}; }
    static GridLength Auto() { return {Unit::Auto, 1}; }
    static GridLength Star(double weight = 1) { return {Unit::Star, weight}; }

    // "Auto", "*", "0.4*", "160"; anything unreadable is one star.
    static GridLength Parse(const QString &text);
    // A comma- or blank-separated list, e.g. "0.4*, 0.2*, 0.4*" or "Auto,110,Auto".
    static QList<GridLength> ParseList(const QString &text);
};

} // namespace Corvanel::Ui
