// SPDX-License-Identifier: MIT
#include "app/Controls/AqiPollutantIndicatorBase.h"

#include "app/Controls/OptionalNumber.h"
#include "app/Controls/PollutantValueFormat.h"

namespace Corvanel::Weather::Controls {

namespace {

// Turns a pollutant reading and a number format into display text and tells QML about real changes
// only. A setter compares first, then stores and signals; the value and format setters go on to
// rebuild the text, which signals by itself if it differs.
bool Same(const QString &a, const QString &b)
{
    // QString's == takes a null and an empty string as equal, hence the second test.
    return a == b && a.isNull() == b.isNull();
}

} // namespace

QVariant AqiPollutantIndicatorBase::pollutantValue() const
{
    // A null pointer variant reaches QML as null, where an invalid QVariant would be undefined.
    return m_pollutantValue ? QVariant(*m_pollutantValue) : QVariant::fromValue(nullptr);
}

void AqiPollutantIndicatorBase::setPollutantValue(const QVariant &value)
{
    const std::optional<double> number = OptionalNumber(value);
    if (number == m_pollutantValue)
        return;
    m_pollutantValue = number;
    emit pollutantValueChanged();
    updateFormattedValue();
}

void AqiPollutantIndicatorBase::setLevelType(const QString &levelType)
{
    if (Same(levelType, m_levelType))
        return;
    m_levelType = levelType;
    emit levelTypeChanged();
}

void AqiPollutantIndicatorBase::setValueFormat(const QString &format)
{
    if (Same(format, m_valueFormat))
        return;
    m_valueFormat = format;
    emit valueFormatChanged();
    updateFormattedValue();
}

void AqiPollutantIndicatorBase::updateFormattedValue()
{
    const QString text = PollutantValueFormat::Format(m_pollutantValue, m_valueFormat);
    if (Same(text, m_formattedValue))
        return;
    m_formattedValue = text;
    emit formattedValueChanged();
}

} // namespace Corvanel::Weather::Controls
