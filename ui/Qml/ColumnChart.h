// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Charts/ChartSeries.h"
#include "ui/Charts/ColumnChartLayout.h"
#include "ui/Resources/Thickness.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace Corvanel::Ui {

// A column chart on a time axis with a fixed interval: one column per point, a value axis
// with its title, shaded sections and a tooltip for the hovered or touched column. The look
// is set in QML; the data (points, sections, label and tooltip callbacks) is set from C++ by
// the host on the UI thread. The callbacks run there too, when data or settings change; painting,
// which a threaded render loop does on its own thread, only reads their texts. Painted with
// QPainter, so it draws the same under the software renderer and OpenGL.
class ChartToolTip;

class ColumnChart : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY lookChanged)
    Q_PROPERTY(QColor stroke READ stroke WRITE setStroke NOTIFY lookChanged)
    Q_PROPERTY(qreal strokeThickness READ strokeThickness WRITE setStrokeThickness NOTIFY lookChanged)
    Q_PROPERTY(qreal columnPadding READ columnPadding WRITE setColumnPadding NOTIFY lookChanged)
    Q_PROPERTY(qreal maxBarWidth READ maxBarWidth WRITE setMaxBarWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal xInterval READ xInterval WRITE setXInterval NOTIFY axesChanged)
    Q_PROPERTY(int minSeparators READ minSeparators WRITE setMinSeparators NOTIFY axesChanged)
    Q_PROPERTY(bool showXSeparators READ showXSeparators WRITE setShowXSeparators NOTIFY lookChanged)
    Q_PROPERTY(QColor xSeparatorColor READ xSeparatorColor WRITE setXSeparatorColor NOTIFY lookChanged)
    Q_PROPERTY(QColor ySeparatorColor READ ySeparatorColor WRITE setYSeparatorColor NOTIFY lookChanged)
    Q_PROPERTY(qreal yMinLimit READ yMinLimit WRITE setYMinLimit NOTIFY axesChanged)
    Q_PROPERTY(qreal yMaxLimit READ yMaxLimit WRITE setYMaxLimit NOTIFY axesChanged)
    Q_PROPERTY(qreal yMinStep READ yMinStep WRITE setYMinStep NOTIFY axesChanged)
    Q_PROPERTY(QString yTitle READ yTitle WRITE setYTitle NOTIFY axesChanged)
    Q_PROPERTY(qreal yTitleSize READ yTitleSize WRITE setYTitleSize NOTIFY lookChanged)
    Q_PROPERTY(QVariant yTitlePadding READ yTitlePadding WRITE setYTitlePadding NOTIFY lookChanged)
    Q_PROPERTY(qreal labelSize READ labelSize WRITE setLabelSize NOTIFY lookChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY lookChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY lookChanged)
    Q_PROPERTY(qreal tooltipTextSize READ tooltipTextSize WRITE setTooltipTextSize NOTIFY lookChanged)
    Q_PROPERTY(QColor tooltipTextColor READ tooltipTextColor WRITE setTooltipTextColor NOTIFY lookChanged)
    Q_PROPERTY(QColor tooltipBackground READ tooltipBackground WRITE setTooltipBackground NOTIFY lookChanged)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY dataChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoveredIndexChanged)
    Q_PROPERTY(QString toolTipText READ toolTipText NOTIFY hoveredIndexChanged)

public:
    using Labeler = std::function<QString(double)>;
    // The tooltip title of the point at this index of the points last set.
    using ToolTipFormatter = std::function<QString(int)>;

    explicit ColumnChart(QQuickItem *parent = nullptr);
    ~ColumnChart() override;

    // Points in X order (the host's units, the same as xInterval's and the sections').
    void SetPoints(std::vector<ChartColumn> points);
    const std::vector<ChartColumn> &Points() const { return m_points; }
    void SetSections(std::vector<ChartSection> sections);
    // Each label is the callback's text as it is, empty ones included (they leave a gap).
    void SetXLabeler(Labeler labeler);
    void SetYLabeler(Labeler labeler);
    void SetToolTipFormatter(ToolTipFormatter formatter);

    // What the chart draws now: the axes' positions and their labels' texts.
    const std::vector<double> &ValueSeparators() const { return m_yAxis.Values; }
    const std::vector<QString> &ValueLabels() const { return m_yAxis.Texts; }
    const std::vector<double> &TimeTicks() const { return m_xAxis.Values; }
    const std::vector<QString> &TimeLabels() const { return m_xAxis.Texts; }
    ColumnChartLayout Layout() const;

    // Shows the tooltip of the point under this item position (none off the plot); a hover
    // or a press (a touch) does the same.
    void HoverAt(QPointF position);
    void ClearHover();

    void paint(QPainter *painter) override;

    QColor fill() const { return m_fill; }
    void setFill(const QColor &value);
    QColor stroke() const { return m_stroke; }
    void setStroke(const QColor &value);
    qreal strokeThickness() const { return m_strokeThickness; }
    void setStrokeThickness(qreal value);
    qreal columnPadding() const { return m_columnPadding; }
    void setColumnPadding(qreal value);
    qreal maxBarWidth() const { return m_maxBarWidth; }
    void setMaxBarWidth(qreal value);
    qreal xInterval() const { return m_xInterval; }
    void setXInterval(qreal value);
    int minSeparators() const { return m_minSeparators; }
    void setMinSeparators(int value);
    bool showXSeparators() const { return m_showXSeparators; }
    void setShowXSeparators(bool value);
    QColor xSeparatorColor() const { return m_xSeparatorColor; }
    void setXSeparatorColor(const QColor &value);
    QColor ySeparatorColor() const { return m_ySeparatorColor; }
    void setYSeparatorColor(const QColor &value);
    qreal yMinLimit() const { return m_yMinLimit; }
    void setYMinLimit(qreal value);
    qreal yMaxLimit() const { return m_yMaxLimit; }
    void setYMaxLimit(qreal value);
    qreal yMinStep() const { return m_yMinStep; }
    void setYMinStep(qreal value);
    QString yTitle() const { return m_yTitle; }
    void setYTitle(const QString &value);
    qreal yTitleSize() const { return m_yTitleSize; }
    void setYTitleSize(qreal value);
    QVariant yTitlePadding() const { return m_yTitlePadding.ToList(); }
    void setYTitlePadding(const QVariant &value);
    qreal labelSize() const { return m_labelSize; }
    void setLabelSize(qreal value);
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &value);
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &value);
    qreal tooltipTextSize() const { return m_tooltipTextSize; }
    void setTooltipTextSize(qreal value);
    QColor tooltipTextColor() const { return m_tooltipTextColor; }
    void setTooltipTextColor(const QColor &value);
    QColor tooltipBackground() const { return m_tooltipBackground; }
    void setTooltipBackground(const QColor &value);
    int pointCount() const { return static_cast<int>(m_points.size()); }
    int hoveredIndex() const { return m_hoveredIndex; }
    QString toolTipText() const;

signals:
    void lookChanged();
    void axesChanged();
    void dataChanged();
    void hoveredIndexChanged();

protected:
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QFont Font(qreal pixelSize) const;
    void SetHovered(int index);
    void RebuildAxes();
    void UpdateToolTip();
    QString XLabel(double x) const;
    QString YLabel(double y) const;
    template <typename T> void Assign(T &field, const T &value, void (ColumnChart::*signal)());

    std::vector<ChartColumn> m_points;
    std::vector<ChartSection> m_sections;
    Labeler m_xLabeler;
    Labeler m_yLabeler;
    ToolTipFormatter m_toolTipFormatter;

    struct Axis
    {
        std::vector<double> Values;
        std::vector<QString> Texts;
    };
    Axis m_yAxis;
    Axis m_xAxis;
    double m_yLabelWidth = 0;

    QColor m_fill = QColor(0x64, 0xA2, 0xFF);
    QColor m_stroke = Qt::black;
    qreal m_strokeThickness = 1;
    qreal m_columnPadding = 2;
    qreal m_maxBarWidth = 0;
    qreal m_xInterval = 1;
    int m_minSeparators = 0;
    bool m_showXSeparators = true;
    QColor m_xSeparatorColor = QColor::fromRgba(0x66808080);
    QColor m_ySeparatorColor = QColor::fromRgba(0xCCFFFFFF);
    qreal m_yMinLimit = 0;
    qreal m_yMaxLimit = 1;
    qreal m_yMinStep = 0;
    QString m_yTitle;
    qreal m_yTitleSize = 16;
    Thickness m_yTitlePadding;
    qreal m_labelSize = 14;
    QColor m_labelColor = QColor(0xB4, 0xB4, 0xB4);
    QString m_fontFamily;
    qreal m_tooltipTextSize = 14;
    QColor m_tooltipTextColor = QColor::fromRgba(0xCCFFFFFF);
    QColor m_tooltipBackground = QColor::fromRgba(0xE6303030);
    int m_hoveredIndex = -1;
    ChartToolTip *m_toolTip = nullptr; // a child item
};

} // namespace Corvanel::Ui
