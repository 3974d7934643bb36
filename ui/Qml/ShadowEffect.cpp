// SPDX-License-Identifier: MIT
#include "ui/Qml/ShadowEffect.h"

namespace Corvanel::Ui {

namespace {

// Guards the writes to one shadow value: the helper compares before it stores, and each setter
// emits changed only when it reports a difference. SetValue replaces the whole value under a
// single comparison, so several differing parts cause one signal instead of one per part.
template <typename T> bool Assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void ShadowEffect::SetValue(const DropShadowEffect &value)
{
    if (Assign(m_value, value))
        emit changed();
}

void ShadowEffect::setBlurRadius(double v)
{
    if (Assign(m_value.BlurRadius, v))
        emit changed();
}

void ShadowEffect::setColor(const QColor &v)
{
    if (Assign(m_value.Color, v))
        emit changed();
}

void ShadowEffect::setOffsetX(double v)
{
    if (Assign(m_value.OffsetX, v))
        emit changed();
}

void ShadowEffect::setOffsetY(double v)
{
    if (Assign(m_value.OffsetY, v))
        emit changed();
}

void ShadowEffect::setOpacity(double v)
{
    if (Assign(m_value.Opacity, v))
        emit changed();
}

} // namespace Corvanel::Ui
