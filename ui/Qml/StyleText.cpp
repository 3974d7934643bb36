// SPDX-License-Identifier: MIT
#include "ui/Qml/StyleText.h"

#include "ui/Styles/StyleTexts.h"

#include <algorithm>
#include <cmath>

namespace Corvanel::Ui {

// Parses style text into typed values for QML bindings and falls back to a neutral result: a
// factor of 1, or a transition that is not animated. It keeps no state, so each call parses its
// arguments again.
StyleText::StyleText(QObject *parent) : QObject(parent) {}

qreal StyleText::scale(const QString &renderTransform) const
{
    return ParseScaleTransform(renderTransform).value_or(1.0);
}

StyleTransition StyleText::transition(const QString &transitions, const QString &property) const
{
    const auto found = FindTransition(transitions, property);
    if (!found)
        return {};
    // 0.15 seconds become 150 ms; 7200 seconds are cut to 3600000 ms.
    StyleTransition transition;
    transition.Animated = true;
    // An hour at most, so the milliseconds fit.
    transition.Duration = static_cast<int>(std::lround(std::min(found->Seconds, 3600.0) * 1000));
    transition.Easing = found->Easing;
    return transition;
}

Thickness StyleText::thickness(const QVariant &value) const
{
    return Thickness::FromVariant(value);
}

} // namespace Corvanel::Ui
