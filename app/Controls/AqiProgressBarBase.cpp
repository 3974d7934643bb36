// SPDX-License-Identifier: MIT
#include "app/Controls/AqiProgressBarBase.h"

#include "app/Controls/AqiScale.h"
#include "app/Controls/OptionalNumber.h"

namespace Corvanel::Weather::Controls {

// Keeps the optional index and its scaled value in step, and passes the strip's geometry on from
// AqiScale. Setting the index signals the index first, then the scaled value if that moved too.
QVariant AqiProgressBarBase::value() const
{
    return m_value ? QVariant(*m_value) : QVariant::fromValue(nullptr);
}

void AqiProgressBarBase::setValue(const QVariant &value)
{
    const std::optional<double> number = OptionalNumber(value);
    if (number == m_value)
        return;
    m_value = number;
    emit valueChanged();
    const double scaled = AqiScale::ScaledValue(m_value);
    // The pointer's tip is computed from the scaled value on each read and shares this signal.
    if (scaled != m_scaledValue) {
        m_scaledValue = scaled;
        emit scaledValueChanged();
    }
}

double AqiProgressBarBase::pointerTip() const
{
    return AqiScale::PointerTip(m_scaledValue);
}

QStringList AqiProgressBarBase::cellPaths() const
{
    // Same width, height and radius as in outlinePath, so that cells and outline fit together.
    return AqiScale::CellPaths(AqiScale::TrackWidth, AqiScale::StripHeight, AqiScale::CornerRadius);
}

QString AqiProgressBarBase::outlinePath() const
{
    return AqiScale::OutlinePath(AqiScale::TrackWidth, AqiScale::StripHeight, AqiScale::CornerRadius);
}

} // namespace Corvanel::Weather::Controls
