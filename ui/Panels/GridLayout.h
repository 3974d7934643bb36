// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Panels/GridLength.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace Corvanel::Ui {

struct GridCell
{
    int Row = 0;
    int Column = 0;
    int RowSpan = 1;
    int ColumnSpan = 1;
    QSizeF Desired; // the child's desired size including its margins (never negative)
};

struct GridTracks
{
    QList<double> Sizes;
    QList<double> Offsets;

    // The span of tracks [index, index + span) including the spacing between them.
    std::pair<double, double> Span(int index, int span, double spacing) const;
};

// The sizing arithmetic of the grid panel, one axis at a time. Empty definitions are one
// star track. Under unbounded space (infinite available) star tracks size to content as Auto
// tracks do; otherwise they share what pixel and Auto tracks leave, by weight, within their
// minimum and maximum, and their content does not widen them.
class GridLayout
{
public:
    struct Axis
    {
        QList<GridLength> Definitions;
        double Spacing = 0;
    };

    static QSizeF Measure(const Axis &columns, const Axis &rows, const QList<GridCell> &cells, QSizeF available);
    static std::pair<GridTracks, GridTracks> Arrange(const Axis &columns, const Axis &rows,
                                                     const QList<GridCell> &cells, QSizeF finalSize);
    // The cell rectangle of a child after Arrange.
    static QRectF CellRect(const std::pair<GridTracks, GridTracks> &tracks, const Axis &columns, const Axis &rows,
                           const GridCell &cell);

    struct AxisCell
    {
        int Index;
        int Span;
        double Desired;
    };
    // Track sizes along one axis; available may be infinite. desiredTotal receives the
    // content-based size of the axis.
    static QList<double> ResolveAxis(const Axis &axis, const QList<AxisCell> &cells, double available,
                                     double *desiredTotal = nullptr);
};

} // namespace Corvanel::Ui
