// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include <optional>

namespace Corvanel::Ui {

// One column of a column chart: its position on the X axis (in the host's units, e.g. time
// ticks) and its value; a missing value leaves its slot empty.
struct ChartColumn
{
    double X = 0;
    std::optional<double> Value;

    friend bool operator==(const ChartColumn &, const ChartColumn &) = default;
};

// A shaded band in data units: X from Xi to Xj, Y from Yi to Yj.
struct ChartSection
{
    double Xi = 0;
    double Xj = 0;
    double Yi = 0;
    double Yj = 0;
    QColor Fill;

    friend bool operator==(const ChartSection &, const ChartSection &) = default;
};

} // namespace Corvanel::Ui
