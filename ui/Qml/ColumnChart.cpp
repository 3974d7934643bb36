// SPDX-License-Identifier: MIT
#include "ui/Qml/ColumnChart.h"

#include "ui/Charts/AxisTicks.h"
#include "ui/Qml/ChartToolTip.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

namespace Corvanel::Ui {

namespace {

// Separators are one whole pixel wide, filled without antialiasing: translucent lines drawn
// as strokes cost ten times as much on the raster engine.
QRectF VerticalSeparator(double x, const QRectF &plot)
{
    // Rounding outwards covers partly filled pixel rows: a plot from 10.4 to 99.2 gives a line
    // that starts at 10 and is 90 high.
    return QRectF(std::floor(x), std::floor(plot.top()), 1, std::ceil(plot.bottom()) - std::floor(plot.top()));
}

QRectF HorizontalSeparator(double y, const QRectF &plot)
{
    return QRectF(std::floor(plot.left()), std::floor(y), std::ceil(plot.right()) - std::floor(plot.left()), 1);
}

} // namespace

ColumnChart::ColumnChart(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Created before the connections below, whose handlers use it; the chart is its parent and
    // deletes it.
    m_toolTip = new ChartToolTip(this);
    for (auto signal : {&ColumnChart::lookChanged, &ColumnChart::axesChanged, &ColumnChart::dataChanged})
        connect(this, signal, this, [this] {
            // The axes come first because Layout, used both for painting and for placing the
            // tooltip, reads the label width that RebuildAxes caches.
            RebuildAxes();
            update();
            UpdateToolTip();
        });
    connect(this, &ColumnChart::hoveredIndexChanged, this, &ColumnChart::UpdateToolTip);
    // No signal has been emitted yet, so the caches for the default values are filled directly.
    RebuildAxes();
}

ColumnChart::~ColumnChart() = default;

// Stores the value and emits the signal only if it differs, so equal assignments cost no rebuild
// or repaint. T is deduced from both field and value, so a caller must pass exactly the field's
// type, converting first where needed as setYTitlePadding does.
template <typename T>
void ColumnChart::Assign(T &field, const T &value, void (ColumnChart::*signal)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*signal)();
}

void ColumnChart::SetPoints(std::vector<ChartColumn> points)
{
    m_points = std::move(points);
    // The old index may now mean another point or none, so the hover is dropped once the new
    // points are in place. If a column was hovered, this hides the tooltip before dataChanged
    // rebuilds the axes.
    SetHovered(-1);
    emit dataChanged();
}

void ColumnChart::SetSections(std::vector<ChartSection> sections)
{
    m_sections = std::move(sections);
    emit dataChanged();
}

void ColumnChart::SetXLabeler(Labeler labeler)
{
    // There is no comparison with the previous labeler, so every call rebuilds the cached axis
    // texts through dataChanged.
    m_xLabeler = std::move(labeler);
    emit dataChanged();
}

void ColumnChart::SetYLabeler(Labeler labeler)
{
    m_yLabeler = std::move(labeler);
    emit dataChanged();
}

// The index itself does not change; emitting its signal refreshes the tooltip through
// UpdateToolTip without rebuilding the axes or repainting the chart.
void ColumnChart::SetToolTipFormatter(ToolTipFormatter formatter)
{
    m_toolTipFormatter = std::move(formatter);
    emit hoveredIndexChanged(); // the shown text may change
}

// Caches the separator and tick values with their label texts, so that paint does not run the
// labelers. Texts[i] belongs to Values[i] on both axes, and paint indexes them together, so the
// two lists must be refilled together.
void ColumnChart::RebuildAxes()
{
    m_yAxis.Values = AxisTicks::ValueSeparators(m_yMinLimit, m_yMaxLimit, m_yMinStep);
    // The first and last points set the tick range, which relies on the points being ordered by X.
    // Without points there are no ticks.
    m_xAxis.Values = m_points.empty() ? std::vector<double>()
                                      : AxisTicks::TimeTicks(m_points.front().X, m_points.back().X,
                                                             m_xInterval, m_minSeparators);
    m_yAxis.Texts.clear();
    m_xAxis.Texts.clear();
    const QFontMetricsF metrics(Font(m_labelSize));
    m_yLabelWidth = 0;
    for (double value : m_yAxis.Values) {
        m_yAxis.Texts.push_back(YLabel(value));
        // The widest label decides how much width Layout passes on for the y labels.
        m_yLabelWidth = std::max(m_yLabelWidth, metrics.horizontalAdvance(m_yAxis.Texts.back()));
    }
    for (double tick : m_xAxis.Values)
        m_xAxis.Texts.push_back(XLabel(tick));
}

QString ColumnChart::XLabel(double x) const
{
    return m_xLabeler ? m_xLabeler(x) : QString::number(x);
}

QString ColumnChart::YLabel(double y) const
{
    return m_yLabeler ? m_yLabeler(y) : QString::number(y);
}

QFont ColumnChart::Font(qreal pixelSize) const
{
    QFont font = QGuiApplication::font();
    if (!m_fontFamily.isEmpty())
        font.setFamily(m_fontFamily);
    // QFont needs a pixel size above zero, so anything that rounds to 0 or less becomes 1.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

// Builds the geometry from the current fields and item size on every call, so painting, hit
// testing and tooltip placement agree without a cached layout to keep up to date. The exception is
// m_yLabelWidth, which must already have been refreshed by RebuildAxes.
ColumnChartLayout ColumnChart::Layout() const
{
    const QFontMetricsF labels(Font(m_labelSize));
    ColumnChartLayout::Input input;
    input.Size = size();
    input.Points = m_points;
    input.XInterval = m_xInterval;
    input.MaxBarWidth = m_maxBarWidth;
    input.ColumnPadding = m_columnPadding;
    input.YMin = m_yMinLimit;
    input.YMax = m_yMaxLimit;
    input.YLabelWidth = m_yLabelWidth;
    input.LabelHeight = labels.height();
    // An empty title is given no height, matching paint, which then draws none.
    input.TitleHeight = m_yTitle.isEmpty() ? 0 : QFontMetricsF(Font(m_yTitleSize)).height();
    input.TitlePadding = m_yTitlePadding;
    return ColumnChartLayout(std::move(input));
}

// Draws from back to front: section bands, separators, columns, labels and finally the title.
// Moving a step changes what covers what; separators drawn after the columns, for example, would
// cross them.
void ColumnChart::paint(QPainter *painter)
{
    const ColumnChartLayout layout = Layout();
    const QRectF plot = layout.Plot();
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());

    for (const ChartSection &section : m_sections) {
        const QRectF band = layout.SectionRect(section);
        if (!band.isEmpty())
            painter->fillRect(band, section.Fill);
    }

    const std::vector<double> &separators = m_yAxis.Values;
    const std::vector<double> &ticks = m_xAxis.Values;
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (double value : separators)
        painter->fillRect(HorizontalSeparator(layout.YToPixel(value), plot), m_ySeparatorColor);
    if (m_showXSeparators) {
        for (double tick : ticks)
            painter->fillRect(VerticalSeparator(layout.XToPixel(tick), plot), m_xSeparatorColor);
    }
    // Only the separators go without antialiasing; the item's own setting applies again from here
    // on.
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());

    painter->setBrush(m_fill);
    // A pen of width 0 still draws a one pixel line in Qt, so no stroke has to be asked for with
    // NoPen.
    painter->setPen(m_strokeThickness > 0 ? QPen(m_stroke, m_strokeThickness) : QPen(Qt::NoPen));
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const QRectF column = layout.ColumnRect(i);
        // With a stroke set, drawRect could still leave an outline for an empty rectangle, so such
        // columns are skipped.
        if (!column.isEmpty())
            painter->drawRect(column);
    }

    const QFont labelFont = Font(m_labelSize);
    const QFontMetricsF metrics(labelFont);
    painter->setFont(labelFont);
    painter->setPen(m_labelColor);
    for (std::size_t i = 0; i < separators.size(); ++i) {
        const double y = layout.YToPixel(separators[i]);
        // The box is one text height tall and centred on the separator: at y 100 with a height of
        // 16 it runs from 92 to 108.
        painter->drawText(QRectF(0, y - metrics.height() / 2, layout.YLabelRight(), metrics.height()),
                          Qt::AlignRight | Qt::AlignVCenter, m_yAxis.Texts[i]);
    }
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const QString &text = m_xAxis.Texts[i];
        // A labeler can return an empty text to leave a tick unlabelled; its separator is drawn
        // all the same when x separators are shown.
        if (text.isEmpty())
            continue;
        const double x = layout.XToPixel(ticks[i]);
        const double width = metrics.horizontalAdvance(text) + 2;
        painter->drawText(QRectF(x - width / 2, layout.XLabelTop(), width, metrics.height()),
                          Qt::AlignHCenter | Qt::AlignTop, text);
    }

    if (!m_yTitle.isEmpty()) {
        const QRectF box = layout.TitleBox();
        painter->save();
        // Moving the origin to the middle of the box makes the quarter turn pivot there, and the
        // text then reads upwards. The box's width is the length along the text, so on screen it
        // runs vertically. save and restore keep the turn from affecting later drawing.
        painter->translate(box.center());
        painter->rotate(-90);
        painter->setFont(Font(m_yTitleSize));
        painter->drawText(QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()),
                          Qt::AlignCenter, m_yTitle);
        painter->restore();
    }
}

void ColumnChart::UpdateToolTip()
{
    const QString text = toolTipText();
    // The text is also empty for an index outside the points, so the cast to an unsigned index
    // further down only sees valid ones.
    if (text.isEmpty()) {
        m_toolTip->setVisible(false);
        return;
    }
    // The content has to be set first, because the size it returns is needed to place the box.
    const QSizeF box = m_toolTip->SetContent(text, Font(m_tooltipTextSize), m_tooltipTextColor,
                                             m_tooltipBackground);
    const QRectF rect = Layout().ToolTipRect(static_cast<std::size_t>(m_hoveredIndex), box);
    m_toolTip->setPosition(rect.topLeft());
    m_toolTip->setSize(rect.size());
    m_toolTip->setVisible(true);
}

void ColumnChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Columns move when the chart is resized, so a visible tooltip is placed again; a hidden one
    // is placed when it is next shown.
    if (m_toolTip->isVisible())
        UpdateToolTip();
}

QString ColumnChart::toolTipText() const
{
    if (m_hoveredIndex < 0 || m_hoveredIndex >= pointCount())
        return {};
    const ChartColumn &point = m_points[static_cast<std::size_t>(m_hoveredIndex)];
    QString text = m_toolTipFormatter ? m_toolTipFormatter(m_hoveredIndex) : XLabel(point.X);
    // The value is tested for presence before it is read. A missing or non-finite value leaves
    // just the first line.
    if (point.Value && std::isfinite(*point.Value))
        text += QLatin1Char('\n') + YLabel(*point.Value);
    return text;
}

// Moving within one column returns early, so the tooltip is not rebuilt for every mouse move. An
// index of -1 means that nothing is hovered.
void ColumnChart::SetHovered(int index)
{
    if (index == m_hoveredIndex)
        return;
    m_hoveredIndex = index;
    emit hoveredIndexChanged();
}

void ColumnChart::HoverAt(QPointF position) { SetHovered(Layout().PointAt(position)); }

void ColumnChart::ClearHover() { SetHovered(-1); }

void ColumnChart::hoverMoveEvent(QHoverEvent *event)
{
    HoverAt(event->position());
    event->accept();
}

void ColumnChart::hoverLeaveEvent(QHoverEvent *event)
{
    ClearHover();
    event->accept();
}

void ColumnChart::mousePressEvent(QMouseEvent *event)
{
    // A press picks the column just as hovering does, so the tooltip can also be reached without
    // hover events.
    HoverAt(event->position());
    // Not taken: a drag from here still scrolls the viewer around the chart.
    event->ignore();
}

// Setters: compare, store, announce.
void ColumnChart::setFill(const QColor &value) { Assign(m_fill, value, &ColumnChart::lookChanged); }
void ColumnChart::setStroke(const QColor &value) { Assign(m_stroke, value, &ColumnChart::lookChanged); }
void ColumnChart::setStrokeThickness(qreal value) { Assign(m_strokeThickness, value, &ColumnChart::lookChanged); }
void ColumnChart::setColumnPadding(qreal value) { Assign(m_columnPadding, value, &ColumnChart::lookChanged); }
void ColumnChart::setMaxBarWidth(qreal value) { Assign(m_maxBarWidth, value, &ColumnChart::lookChanged); }
// Within this class axesChanged and lookChanged run the same handler, so either one rebuilds the
// axes, repaints and updates the tooltip.
void ColumnChart::setXInterval(qreal value) { Assign(m_xInterval, value, &ColumnChart::axesChanged); }
void ColumnChart::setMinSeparators(int value) { Assign(m_minSeparators, value, &ColumnChart::axesChanged); }
void ColumnChart::setShowXSeparators(bool value) { Assign(m_showXSeparators, value, &ColumnChart::lookChanged); }
void ColumnChart::setXSeparatorColor(const QColor &value) { Assign(m_xSeparatorColor, value, &ColumnChart::lookChanged); }
void ColumnChart::setYSeparatorColor(const QColor &value) { Assign(m_ySeparatorColor, value, &ColumnChart::lookChanged); }
void ColumnChart::setYMinLimit(qreal value) { Assign(m_yMinLimit, value, &ColumnChart::axesChanged); }
void ColumnChart::setYMaxLimit(qreal value) { Assign(m_yMaxLimit, value, &ColumnChart::axesChanged); }
void ColumnChart::setYMinStep(qreal value) { Assign(m_yMinStep, value, &ColumnChart::axesChanged); }
void ColumnChart::setYTitle(const QString &value) { Assign(m_yTitle, value, &ColumnChart::axesChanged); }
void ColumnChart::setYTitleSize(qreal value) { Assign(m_yTitleSize, value, &ColumnChart::lookChanged); }
// Converting before the comparison lets different variants that give the same thickness count as
// unchanged.
void ColumnChart::setYTitlePadding(const QVariant &value) { Assign(m_yTitlePadding, Thickness::FromVariant(value), &ColumnChart::lookChanged); }
// The label size also affects the cached y label width, which the handler of lookChanged measures
// again.
void ColumnChart::setLabelSize(qreal value) { Assign(m_labelSize, value, &ColumnChart::lookChanged); }
void ColumnChart::setLabelColor(const QColor &value) { Assign(m_labelColor, value, &ColumnChart::lookChanged); }
void ColumnChart::setFontFamily(const QString &value) { Assign(m_fontFamily, value, &ColumnChart::lookChanged); }
void ColumnChart::setTooltipTextSize(qreal value) { Assign(m_tooltipTextSize, value, &ColumnChart::lookChanged); }
void ColumnChart::setTooltipTextColor(const QColor &value) { Assign(m_tooltipTextColor, value, &ColumnChart::lookChanged); }
void ColumnChart::setTooltipBackground(const QColor &value) { Assign(m_tooltipBackground, value, &ColumnChart::lookChanged); }

} // namespace Corvanel::Ui
