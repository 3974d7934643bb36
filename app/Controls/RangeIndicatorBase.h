// SPDX-License-Identifier: MIT
#pragma once

#include "app/Helpers/RangeItem.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

#include <QVariantAnimation>

namespace Corvanel::Ui {
class Brush;
}

namespace Corvanel::Weather::Controls {

// The range indicator's behaviour; RangeIndicator.qml is its template. When the template is
// complete, the bars "Bar1" (top) to "Bar8", the pointer group "PART_Indicator" and the band label
// "PART_IndicatorLegend" are looked up by object name (a missing bar is an error; a missing
// pointer group or label is not). Once minValue, maxValue and ranges have each been set, every
// change of them or of value recomputes: the label of the first band holding the value
// (upper-cased in the current culture), the pill colour from that band's brush key (else the
// layout's pillBrush), and the level: drawn at once the first time, then moved there over 250 ms
// (sine ease-out), each move starting from the previous target.
class RangeIndicatorBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor pillBrush READ pillBrush WRITE setPillBrush NOTIFY pillBrushChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(QVariant ranges READ ranges WRITE setRanges NOTIFY rangesChanged)
    // What the template draws with: the band's colour, or pillBrush outside every band.
    Q_PROPERTY(QColor drawnPillBrush READ drawnPillBrush NOTIFY drawnPillBrushChanged)
    // The value currently drawn; the animation's target.
    Q_PROPERTY(double valueInternal READ valueInternal NOTIFY valueInternalChanged)

public:
    static constexpr int AnimationMilliseconds = 250;

    explicit RangeIndicatorBase(QQuickItem *parent = nullptr);
    ~RangeIndicatorBase() override;

    QColor pillBrush() const { return m_pillBrush; }
    void setPillBrush(const QColor &brush);
    double value() const { return m_value; }
    void setValue(double value);
    double minValue() const { return m_minValue; }
    void setMinValue(double value);
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value);
    QVariant ranges() const;
    void setRanges(const QVariant &ranges);
    QColor drawnPillBrush() const;
    double valueInternal() const { return m_valueInternal; }

    // Ends a running move where it is; later updates still draw.
    Q_INVOKABLE void dispose();

signals:
    void pillBrushChanged();
    void valueChanged();
    void minValueChanged();
    void maxValueChanged();
    void rangesChanged();
    void drawnPillBrushChanged();
    void valueInternalChanged();

protected:
    void componentComplete() override;

private:
    void OnApplyTemplate();
    void TestUpdate();
    void UpdateChart();
    void UpdateGraph(double value);
    void SetValueInternal(double value);
    void CancelAnimation();
    QString GetIndicator() const;
    void SetPillBrush();

    QColor m_pillBrush;
    double m_value = 0.0;
    double m_minValue = 0.0;
    double m_maxValue = 0.0;
    QList<Models::RangeItem> m_ranges;
    double m_valueInternal = 0.0;

    std::array<QPointer<QQuickItem>, 8> m_bars;
    bool m_barsFound = false;
    QPointer<QQuickItem> m_indicator;
    QPointer<QQuickItem> m_indicatorLegend;
    std::optional<double> m_lastValue;
    std::optional<QColor> m_bandColor;
    QPointer<Corvanel::Ui::Brush> m_bandBrush;
    QPointer<QVariantAnimation> m_animation; // deletes itself when it ends
    bool m_minValueSet = false;
    bool m_maxValueSet = false;
    bool m_rangesSet = false;
    bool m_disposed = false;
};

} // namespace Corvanel::Weather::Controls
