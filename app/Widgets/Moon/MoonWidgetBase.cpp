// SPDX-License-Identifier: MIT
#include "app/Widgets/Moon/MoonWidgetBase.h"

#include "app/Widgets/TileInputs.h"

namespace Corvanel::Weather::Widgets {

// Holds the moon tile's inputs and filters which records reach the view model. A record that
// differs in content is stored and signalled here, but handed on only if PassesOn agrees, so this
// item's record can be newer than the view model's.
MoonWidgetBase::MoonWidgetBase(QQuickItem *parent)
    : QQuickItem(parent), m_viewModel(std::make_shared<MoonWidgetViewModel>())
{
}

void MoonWidgetBase::setSunMoonPoint(const QVariant &value)
{
    // Read back from the stored variant, because the view model may still have an older record.
    const OptionalSunMoonPoint held = TileInputs::SunMoon(m_sunMoonPoint);
    const OptionalSunMoonPoint given = TileInputs::SunMoon(value);
    if (MoonWidgetViewModel::SameRecord(held, given))
        return;
    m_sunMoonPoint = value;
    emit sunMoonPointChanged();
    // A missing record, or one without a day length, stays here; the tile keeps the last good one.
    if (MoonWidgetViewModel::PassesOn(held, given))
        m_viewModel->SetModel(given);
}

void MoonWidgetBase::setIsSunMoonPointValid(bool value)
{
    if (value == m_isValid)
        return;
    m_isValid = value;
    emit isSunMoonPointValidChanged();
}

void MoonWidgetBase::setSunMoonStatusMessage(const QString &value)
{
    if (value == m_statusMessage)
        return;
    m_statusMessage = value;
    emit sunMoonStatusMessageChanged();
}

void MoonWidgetBase::setTimeUnit(const QVariant &value)
{
    // There is no check for an equal value here, so each set signals and reaches the view model.
    m_timeUnit = value;
    emit timeUnitChanged();
    m_viewModel->SetTimeUnit(TileInputs::Unit<Models::Implementation::TimeFormatUnits>(value));
}

} // namespace Corvanel::Weather::Widgets
