// SPDX-License-Identifier: MIT
#include "app/Controls/StatusIndicatorBase.h"

#include "platform/Culture/Culture.h"

namespace Corvanel::Weather::Controls {

// Upper-cases the incoming text before comparing, so setting an equal text again emits nothing; a
// difference between null and empty alone still counts as a change.
void StatusIndicatorBase::setText(const QString &text)
{
    const QString upper = text.isNull() ? QString() : Platform::Culture::Current().ToUpper(text);
    if (upper == m_text && upper.isNull() == m_text.isNull())
        return;
    m_text = upper;
    emit textChanged();
}

} // namespace Corvanel::Weather::Controls
