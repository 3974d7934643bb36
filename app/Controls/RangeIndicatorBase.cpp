// SPDX-License-Identifier: MIT
#include "app/Controls/RangeIndicatorBase.h"

#include "app/Controls/RangeIndicatorLevels.h"
#include "platform/Culture/Culture.h"
#include "ui/Qml/Element.h"
#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/Brush.h"
#include "ui/Resources/ResourceHost.h"

#include <QEasingCurve>

#include <cmath>
#include <QVariantAnimation>
#include <QtQml/qqml.h>
#include <QtQml/qqmlinfo.h>

namespace Corvanel::Weather::Controls {

namespace {

// Drives a level display of bars, a pointer and a label from a value, a scale and a list of bands.
// The setters of these inputs go through TestUpdate to UpdateChart, which takes label and colour
// from the raw value and sends the clamped one through SetValueInternal to UpdateGraph, once or on
// each animation step. The parts are found by a depth-first search for their object names when the
// component completes; until then the setters store their values and UpdateChart stops before
// drawing.
QQuickItem *FindPart(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = FindPart(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

RangeIndicatorBase::RangeIndicatorBase(QQuickItem *parent) : QQuickItem(parent) {}

RangeIndicatorBase::~RangeIndicatorBase() = default;

void RangeIndicatorBase::setPillBrush(const QColor &brush)
{
    if (brush == m_pillBrush)
        return;
    // The drawn colour is compared before and after, because a band's colour hides pillBrush:
    // changing it then alters nothing on screen.
    const QColor drawn = drawnPillBrush();
    m_pillBrush = brush;
    emit pillBrushChanged();
    if (drawn != drawnPillBrush())
        emit drawnPillBrushChanged();
}

// The setters recompute also when the value is unchanged.
void RangeIndicatorBase::setValue(double value)
{
    // NaN never equals itself, so without the second test setting NaN again would signal a change
    // each time.
    const bool changed = !(value == m_value || (std::isnan(value) && std::isnan(m_value)));
    m_value = value;
    if (changed)
        emit valueChanged();
    TestUpdate();
}

void RangeIndicatorBase::setMinValue(double value)
{
    const bool changed = value != m_minValue;
    m_minValue = value;
    // Set even when the value equals the default: a minimum of 0 assigned explicitly emits no
    // signal but still counts towards the condition in TestUpdate.
    m_minValueSet = true;
    if (changed)
        emit minValueChanged();
    TestUpdate();
}

void RangeIndicatorBase::setMaxValue(double value)
{
    const bool changed = value != m_maxValue;
    m_maxValue = value;
    m_maxValueSet = true;
    if (changed)
        emit maxValueChanged();
    TestUpdate();
}

QVariant RangeIndicatorBase::ranges() const
{
    return QVariant::fromValue(m_ranges);
}

void RangeIndicatorBase::setRanges(const QVariant &ranges)
{
    QList<Models::RangeItem> bands;
    if (ranges.canConvert<QList<Models::RangeItem>>()) {
        bands = ranges.value<QList<Models::RangeItem>>();
    } else {
        // A list written in QML: band records, or objects with the same member names.
        for (const QVariant &band : ranges.toList()) {
            if (band.metaType() == QMetaType::fromType<Models::RangeItem>()) {
                bands.append(band.value<Models::RangeItem>());
                continue;
            }
            // A missing member reads as empty: without "Range" the band gets no bounds and so can
            // never be matched by FindBand.
            const QVariantMap members = band.toMap();
            QList<double> bounds;
            for (const QVariant &bound : members.value(QStringLiteral("Range")).toList())
                bounds.append(bound.toDouble());
            bands.append(Models::RangeItem(members.value(QStringLiteral("Label")).toString(), bounds,
                                           members.value(QStringLiteral("BrushKey")).toString()));
        }
    }
    m_ranges = bands;
    m_rangesSet = true; // an empty list counts as set
    emit rangesChanged();
    TestUpdate();
}

QColor RangeIndicatorBase::drawnPillBrush() const
{
    // A live brush comes first, then a fixed band colour, then pillBrush. If the brush is
    // destroyed, its pointer reads null and the later choices apply.
    if (m_bandBrush)
        return m_bandBrush->color();
    return m_bandColor.value_or(m_pillBrush);
}

void RangeIndicatorBase::dispose()
{
    if (m_disposed)
        return;
    CancelAnimation();
    m_disposed = true;
}

void RangeIndicatorBase::componentComplete()
{
    // The parts are looked up only now, when the children declared in QML exist.
    QQuickItem::componentComplete();
    OnApplyTemplate();
}

void RangeIndicatorBase::OnApplyTemplate()
{
    for (int n = 1; n <= RangeIndicatorLevels::BarCount; ++n) {
        m_bars[n - 1] = FindPart(this, QStringLiteral("Bar%1").arg(n));
        // Returning here leaves the label pointer null, so UpdateChart never gets as far as
        // drawing with an incomplete set of bars.
        if (!m_bars[n - 1]) {
            qmlWarning(this) << QStringLiteral("Bar%1 not found in template").arg(n);
            return;
        }
    }
    m_barsFound = true;
    m_indicator = FindPart(this, QStringLiteral("PART_Indicator"));
    m_indicatorLegend = FindPart(this, QStringLiteral("PART_IndicatorLegend"));
    // Draws what the setters stored before the parts were known. As no earlier update reached the
    // drawing code, m_lastValue is still empty and this drawing is not animated.
    TestUpdate();
}

void RangeIndicatorBase::TestUpdate()
{
    // value is not part of the condition; until it is assigned, its default of 0 is drawn.
    if (m_minValueSet && m_maxValueSet && m_rangesSet)
        UpdateChart();
}

void RangeIndicatorBase::UpdateChart()
{
    // Stopped first, so that an older move cannot go on writing valueInternal alongside the new
    // one.
    CancelAnimation();
    const double clamped = RangeIndicatorLevels::Clamp(m_value, m_minValue, m_maxValue);
    const QString label = GetIndicator();
    if (!m_indicatorLegend)
        return; // no template yet, or one without a label: nothing is drawn
    SetPillBrush();
    if (m_lastValue && !std::isnan(clamped)) {
        // The label shows the new band at once, while the bars and the pointer are still moving.
        m_indicatorLegend->setProperty("text", label);
        m_animation = new QVariantAnimation(this);
        m_animation->setDuration(AnimationMilliseconds);
        m_animation->setEasingCurve(QEasingCurve::OutSine);
        // A move from no value (drawn at the bottom) starts at the bottom of the scale.
        m_animation->setStartValue(std::isnan(*m_lastValue) ? m_minValue : *m_lastValue);
        m_animation->setEndValue(clamped);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &v) { SetValueInternal(v.toDouble()); });
        // Records the target at the start, not the end. If a move from 20 to 60 is interrupted at
        // 35 by a new value of 80, the next move runs from 60 to 80.
        m_lastValue = clamped;
        m_animation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        // The first drawing, and a value that is not a number (no bar, nothing to move to),
        // are drawn at once.
        SetValueInternal(clamped);
        m_indicatorLegend->setProperty("text", label);
        m_lastValue = clamped;
    }
}

void RangeIndicatorBase::SetValueInternal(double value)
{
    // Stored before the signal, so that handlers read the value about to be drawn.
    m_valueInternal = value;
    emit valueInternalChanged();
    UpdateGraph(value);
}

void RangeIndicatorBase::UpdateGraph(double value)
{
    // Without the pointer group the bars keep their opacities too.
    if (!m_barsFound || !m_indicator)
        return;
    // On a scale of 0 to 100, 60 gives 4.8, so five bars are lit. With a pointer group 7 high the
    // offset is 4 * 8.5 + 5.75 - 3.5 = 36.25.
    const int filled = RangeIndicatorLevels::FilledBars(value, m_minValue, m_maxValue);
    const auto opacities = RangeIndicatorLevels::Opacities(filled);
    for (int i = 0; i < RangeIndicatorLevels::BarCount; ++i)
        if (m_bars[i])
            m_bars[i]->setOpacity(opacities[i]);
    const double offset = RangeIndicatorLevels::PointerOffset(filled, m_indicator->height());
    if (auto *element = qobject_cast<Corvanel::Ui::ElementAttached *>(
            qmlAttachedPropertiesObject<Corvanel::Ui::Element>(m_indicator.data(), true)))
        element->setMargin(QVariantList{0, 0, 0, offset});
}

void RangeIndicatorBase::CancelAnimation()
{
    // Null when no move is running, since a finished animation deletes itself. Stopping leaves the
    // level at its last step.
    if (m_animation) {
        m_animation->stop(); // deletes it
        m_animation = nullptr;
    }
}

QString RangeIndicatorBase::GetIndicator() const
{
    // Uses the unclamped value, so a value beyond the scale still gets a label if a band holds it;
    // with no band the label is empty.
    const Models::RangeItem *band = RangeIndicatorLevels::FindBand(m_ranges, m_value);
    return band ? Platform::Culture::Current().ToUpper(band->Label()) : QString();
}

void RangeIndicatorBase::SetPillBrush()
{
    const QColor before = drawnPillBrush();
    m_bandColor.reset();
    // Drops the link to the previous brush; otherwise its colour changes would still be signalled,
    // and choosing the same brush again would connect it twice.
    if (m_bandBrush)
        disconnect(m_bandBrush, nullptr, this, nullptr);
    m_bandBrush = nullptr;
    const Models::RangeItem *band = RangeIndicatorLevels::FindBand(m_ranges, m_value);
    if (band && !band->BrushKey().isEmpty()) {
        // A key that names no brush or colour leaves the layout's pill brush.
        auto &host = Corvanel::Ui::ThemeContext::Current().Host();
        if (const std::optional<QVariant> found = host.FindResourceWithoutThemeVariant(band->BrushKey())) {
            if (auto *brush = qobject_cast<Corvanel::Ui::Brush *>(found->value<QObject *>())) {
                m_bandBrush = brush; // a shared brush follows the theme variant by itself
                connect(brush, &Corvanel::Ui::Brush::colorChanged, this, &RangeIndicatorBase::drawnPillBrushChanged);
            } else if (found->userType() == QMetaType::QColor) {
                // A plain colour is copied, so it stays as it is until the next UpdateChart looks
                // the key up again.
                m_bandColor = found->value<QColor>();
            }
        }
    }
    if (before != drawnPillBrush())
        emit drawnPillBrushChanged();
}

} // namespace Corvanel::Weather::Controls
