// SPDX-License-Identifier: MIT
#include "ui/Charts/ColumnChartLayout.h"

#include <algorithm>
#include <cmath>

namespace Corvanel::Ui {

// Works out the plot, both data ranges and the slot width once; the other methods only map through
// them.
ColumnChartLayout::ColumnChartLayout(Input input) : m_input(std::move(input))
{
    const Input &in = m_input;
    const double titleStrip =
        in.TitleHeight > 0 ? in.TitlePadding.Top + in.TitleHeight + in.TitlePadding.Bottom : 0;
    const double labelStrip = in.YLabelWidth > 0 ? in.YLabelWidth + LabelGap : 0;
    // Half a line above and below keeps the top and bottom value labels inside the item.
    const double left = titleStrip + labelStrip;
    const double top = in.LabelHeight / 2;
    const double bottom = in.Size.height() - (in.LabelHeight + LabelGap);
    m_plot = QRectF(left, top, std::max(0.0, in.Size.width() - left), std::max(0.0, bottom - top));
    // The box is as long as the plot is high and shares its vertical centre, so a quarter turn
    // about its own centre lays it along the plot's left side.
    m_titleBox = QRectF(0, 0, m_plot.height(), in.TitleHeight);
    m_titleBox.moveCenter(QPointF(in.TitlePadding.Top + in.TitleHeight / 2, m_plot.center().y()));

    const double interval = std::isfinite(in.XInterval) && in.XInterval > 0 ? in.XInterval : 1;
    if (!in.Points.empty()) {
        // Half an interval beyond the first and last point gives the outer columns a full slot.
        // Points at 0, 1 and 2 with interval 1 span -0.5 to 2.5, so each slot is a third of the
        // plot.
        m_xMin = in.Points.front().X - interval / 2;
        m_xMax = in.Points.back().X + interval / 2;
    }
    if (!(m_xMax > m_xMin)) {
        m_xMin = 0;
        m_xMax = 1;
    }
    m_slotWidth = interval / (m_xMax - m_xMin) * m_plot.width();

    m_yMin = std::isfinite(in.YMin) ? in.YMin : 0;
    // A flat range such as 5 to 5 becomes 5 to 6, which keeps YToPixel from dividing by zero.
    m_yMax = std::isfinite(in.YMax) && in.YMax > m_yMin ? in.YMax : m_yMin + 1;
}

double ColumnChartLayout::XToPixel(double x) const
{
    return m_plot.left() + (x - m_xMin) / (m_xMax - m_xMin) * m_plot.width();
}

double ColumnChartLayout::YToPixel(double y) const
{
    // Pixel y grows downwards, so larger values are subtracted from the bottom edge.
    return m_plot.bottom() - (y - m_yMin) / (m_yMax - m_yMin) * m_plot.height();
}

double ColumnChartLayout::ColumnWidth() const
{
    double width = m_slotWidth - std::max(0.0, m_input.ColumnPadding);
    // A limit of 0 or less means no limit. A slot of 30 with padding 4 and limit 20 gives 20.
    if (m_input.MaxBarWidth > 0)
        width = std::min(width, m_input.MaxBarWidth);
    return std::max(0.0, width);
}

QRectF ColumnChartLayout::ColumnRect(std::size_t index) const
{
    if (index >= m_input.Points.size())
        return {};
    const ChartColumn &point = m_input.Points[index];
    if (!point.Value || !std::isfinite(*point.Value) || *point.Value == 0)
        return {};
    // In a range of 10 to 20 the base is held at 10, so columns stand on the plot's bottom edge. A
    // value of 8 is held there too, has no height and gives an empty rectangle.
    const double base = YToPixel(std::clamp(0.0, m_yMin, m_yMax));
    const double end = YToPixel(std::clamp(*point.Value, m_yMin, m_yMax));
    const double width = ColumnWidth();
    QRectF rect(XToPixel(point.X) - width / 2, std::min(base, end), width, std::abs(base - end));
    return rect.height() > 0 && width > 0 ? rect : QRectF();
}

QRectF ColumnChartLayout::SectionRect(const ChartSection &section) const
{
    const QRectF band = QRectF(QPointF(XToPixel(section.Xi), YToPixel(section.Yj)),
                               QPointF(XToPixel(section.Xj), YToPixel(section.Yi)))
                            .normalized();
    const QRectF clipped = band.intersected(m_plot);
    return clipped.isValid() ? clipped : QRectF();
}

int ColumnChartLayout::PointAt(QPointF position) const
{
    if (!m_plot.contains(position) || m_slotWidth <= 0)
        return -1;
    int best = -1;
    // Starting at half a slot rejects positions in a gap between points. On the border of two
    // slots the later point wins, because the comparison accepts an equal distance.
    double distance = m_slotWidth / 2;
    for (std::size_t i = 0; i < m_input.Points.size(); ++i) {
        const double d = std::abs(XToPixel(m_input.Points[i].X) - position.x());
        if (d <= distance) {
            distance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

QRectF ColumnChartLayout::ToolTipRect(std::size_t index, QSizeF box) const
{
    if (index >= m_input.Points.size())
        return {};
    const ChartColumn &point = m_input.Points[index];
    const QRectF column = ColumnRect(index);
    // Without a column to stand on, the tooltip is anchored at the zero line, held inside the Y
    // range.
    const double anchorTop = column.isValid() ? column.top() : YToPixel(std::clamp(0.0, m_yMin, m_yMax));
    const double y = anchorTop - LabelGap - box.height();
    // std::clamp needs an upper bound not below the lower one, so a box larger than the item gets
    // the bound 0 and starts at the edge.
    const double maxX = std::max(0.0, m_input.Size.width() - box.width());
    const double maxY = std::max(0.0, m_input.Size.height() - box.height());
    const double x = std::clamp(XToPixel(point.X) - box.width() / 2, 0.0, maxX);
    return QRectF(x, std::clamp(y, 0.0, maxY), box.width(), box.height());
}

} // namespace Corvanel::Ui
