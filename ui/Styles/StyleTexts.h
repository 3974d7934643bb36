// SPDX-License-Identifier: MIT
#pragma once

#include <QEasingCurve>
#include <QStringView>

#include <optional>

namespace Corvanel::Ui {

// The factor of a render transform written "scale(f)", as the style list gives it; none for
// any other text. Our elements scale uniformly about their centre, the toolkit's default origin.
std::optional<double> ParseScaleTransform(QStringView text);

// One entry of a transition list: the property it animates, over how long and with which
// easing. The style list writes a list as "<Property> <seconds> [<Easing>]" entries separated
// by commas ("RenderTransform 0.1 CircularEaseInOut"); an entry without easing is linear.
struct PropertyTransition
{
    double Seconds = 0;
    QEasingCurve::Type Easing = QEasingCurve::Linear;
};

// The transition of `property` in the list; none when the list has none for it or its entry
// is not well formed (a duration that is not a number of seconds at or above 0, an easing the
// toolkit does not name).
std::optional<PropertyTransition> FindTransition(QStringView transitions, QStringView property);

} // namespace Corvanel::Ui
