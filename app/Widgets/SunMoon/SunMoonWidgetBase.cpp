// SPDX-License-Identifier: MIT
#include "app/Widgets/SunMoon/SunMoonWidgetBase.h"

#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

namespace {

// Feeds the sun and moon record and the time format to the view model, and combines the resulting
// ranges with the gauge colours into two arcs. A new record runs Update, which computes the ranges
// first and then builds the arcs; a new colour rebuilds just the arc it belongs to. An arc is
// replaced when its range and both colours are there, and otherwise stays as it was.
bool AllZero(const QColor &color)
{
    return color.rgba() == 0;
}

} // namespace

SunMoonWidgetBase::SunMoonWidgetBase(QQuickItem *parent)
    : QQuickItem(parent), m_viewModel(std::make_shared<SunMoonWidgetViewModel>())
{
}

void SunMoonWidgetBase::setSunMoonPoint(const QVariant &value)
{
    // Records are replaced as a whole, so every record handed over is a new one.
    const OptionalSunMoonPoint point = TileInputs::SunMoon(value);
    // Going from no record to no record is the one case skipped. Clearing an existing record does
    // pass, but Update then returns early and the arcs stay.
    if (!point && !m_viewModel->SunMoonPoint())
        return;
    m_sunMoonPoint = value;
    emit sunMoonPointChanged();
    // This only stores the record, so the explicit Update has to follow it.
    m_viewModel->SetSunMoonPoint(point);
    Update();
}

void SunMoonWidgetBase::setIsSunMoonPointValid(bool value)
{
    // Validity is stored and signalled for the layout; it does not hold back Update or the arcs.
    if (value == m_isValid)
        return;
    m_isValid = value;
    emit isSunMoonPointValidChanged();
}

void SunMoonWidgetBase::setSunMoonStatusMessage(const QString &value)
{
    if (value == m_statusMessage)
        return;
    m_statusMessage = value;
    emit sunMoonStatusMessageChanged();
}

void SunMoonWidgetBase::setTimeUnit(const QVariant &value)
{
    // The decoded units are compared, not the variants, so another variant with the same meaning
    // is no change.
    const auto unit = TileInputs::Unit<Models::Implementation::TimeFormatUnits>(value);
    if (unit == m_viewModel->TimeUnit())
        return;
    m_timeUnit = value;
    emit timeUnitChanged();
    m_viewModel->SetTimeUnit(unit); // reformats the labels and the two times
}

void SunMoonWidgetBase::setSunFillColor(const QColor &value)
{
    if (value == m_sunFill)
        return;
    m_sunFill = value;
    emit sunColorsChanged();
    // Record and colours may come in any order: whichever completes the set draws the arc.
    UpdateSunChart();
}

void SunMoonWidgetBase::setSunBackgroundColor(const QColor &value)
{
    if (value == m_sunBackground)
        return;
    m_sunBackground = value;
    emit sunColorsChanged();
    UpdateSunChart();
}

void SunMoonWidgetBase::setMoonFillColor(const QColor &value)
{
    if (value == m_moonFill)
        return;
    m_moonFill = value;
    emit moonColorsChanged();
    UpdateMoonChart();
}

void SunMoonWidgetBase::setMoonBackgroundColor(const QColor &value)
{
    if (value == m_moonBackground)
        return;
    m_moonBackground = value;
    emit moonColorsChanged();
    UpdateMoonChart();
}

void SunMoonWidgetBase::Update()
{
    if (!m_viewModel->SunMoonPoint())
        return;
    m_viewModel->Update();
    // The charts read the ranges that the view model has just computed, so they must come after
    // its Update.
    UpdateSunChart();
    UpdateMoonChart();
}

void SunMoonWidgetBase::componentComplete()
{
    // Qt requires the base class call when this is overridden.
    QQuickItem::componentComplete();
    Update();
}

std::optional<SunMoonArc> SunMoonWidgetBase::ArcOf(const OptionalDoubleRange &range, const QColor &fill,
                                                   const QColor &background)
{
    // Alpha alone does not decide: transparent white has non-zero colour channels and passes.
    if (!range || AllZero(fill) || AllZero(background))
        return std::nullopt;
    // To carries the arc's length in percent, not an end angle, and goes unchanged into Value.
    return SunMoonArc{true, range->From(), range->To(), fill, background};
}

void SunMoonWidgetBase::UpdateSunChart()
{
    if (const auto arc = ArcOf(m_viewModel->DrawnSunRange(), m_sunFill, m_sunBackground)) {
        m_sunArc = *arc;
        emit sunArcChanged();
    }
}

void SunMoonWidgetBase::UpdateMoonChart()
{
    if (const auto arc = ArcOf(m_viewModel->DrawnMoonRange(), m_moonFill, m_moonBackground)) {
        m_moonArc = *arc;
        emit moonArcChanged();
    }
}

} // namespace Corvanel::Weather::Widgets
