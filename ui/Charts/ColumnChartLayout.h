// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Charts/ChartSeries.h"
#include "ui/Resources/Thickness.h"

#include <QRectF>
#include <QSizeF>

#include <vector>

namespace Corvanel::Ui {

// Where a column chart draws everything, in item pixels. Each point owns one slot of the X
// interval centred on its X; its column is as wide as the slot less the padding, at most
// maxBarWidth, and runs from 0 (held inside the Y range) to its value. The Y title stands
// rotated at the left, then the value labels, then the plot; the time labels run below it.
class ColumnChartLayout
{
public:
    // The gap between a label and the plot, and a tooltip and its column.
    static constexpr double LabelGap = 6;

    struct Input
    {
        QSizeF Size;
        std::vector<ChartColumn> Points; // in X order
        double XInterval = 1;
        double MaxBarWidth = 0;
        double ColumnPadding = 0;
        double YMin = 0;
        double YMax = 1;
        // Measured by the item: the widest value label, the label line height, the title's
        // line height (0 without a title) and its padding (left, top, right, bottom as the
        // unrotated text sees them: its bottom faces the plot).
        double YLabelWidth = 0;
        double LabelHeight = 0;
        double TitleHeight = 0;
        Thickness TitlePadding;
    };

    explicit ColumnChartLayout(Input input);

    QRectF Plot() const { return m_plot; }
    // The title's box before rotation about its centre (width along the plot's height).
    QRectF TitleBox() const { return m_titleBox; }
    // Value labels are right-aligned at this x; time labels hang from this y.
    double YLabelRight() const { return m_plot.left() - LabelGap; }
    double XLabelTop() const { return m_plot.bottom() + LabelGap; }

    double XToPixel(double x) const;
    double YToPixel(double y) const;
    double SlotWidth() const { return m_slotWidth; }
    double ColumnWidth() const;

    // The column of point i; empty for a missing value or one of 0.
    QRectF ColumnRect(std::size_t index) const;
    // The band clipped to the plot; empty when it lies outside.
    QRectF SectionRect(const ChartSection &section) const;
    // The point whose slot holds the position inside the plot, or -1.
    int PointAt(QPointF position) const;
    // A tooltip box of this size centred above the column, kept inside the item.
    QRectF ToolTipRect(std::size_t index, QSizeF box) const;

private:
    Input m_input;
    QRectF m_plot;
    QRectF m_titleBox;
    double m_xMin = 0;
    double m_xMax = 1;
    double m_yMin = 0;
    double m_yMax = 1;
    double m_slotWidth = 0;
};

} // namespace Corvanel::Ui
