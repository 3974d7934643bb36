// SPDX-License-Identifier: MIT
#include "ui/Styles/StyleTexts.h"

#include <QString>

#include <array>
#include <cmath>

namespace Corvanel::Ui {

namespace {

// Reads two kinds of text from the style list: a scale factor and one entry of a transition list.
// FindTransition takes the first entry whose first word is the property, reads its seconds and has
// EasingNamed look up a third word in a table with one row per family. Text that does not fit
// gives nullopt rather than an exception.
struct EasingFamily
{
    QStringView Name;
    QEasingCurve::Type In, Out, InOut;
};

// The toolkit names an easing by its family and "EaseIn", "EaseOut" or "EaseInOut".
std::optional<QEasingCurve::Type> EasingNamed(QStringView name)
{
    using C = QEasingCurve;
    static constexpr std::array<EasingFamily, 10> families{{
        {u"Quadratic", C::InQuad, C::OutQuad, C::InOutQuad},
        {u"Cubic", C::InCubic, C::OutCubic, C::InOutCubic},
        {u"Quartic", C::InQuart, C::OutQuart, C::InOutQuart},
        {u"Quintic", C::InQuint, C::OutQuint, C::InOutQuint},
        {u"Sine", C::InSine, C::OutSine, C::InOutSine},
        {u"Exponential", C::InExpo, C::OutExpo, C::InOutExpo},
        {u"Circular", C::InCirc, C::OutCirc, C::InOutCirc},
        {u"Elastic", C::InElastic, C::OutElastic, C::InOutElastic},
        {u"Back", C::InBack, C::OutBack, C::InOutBack},
        {u"Bounce", C::InBounce, C::OutBounce, C::InOutBounce},
    }};
    if (name == u"LinearEasing")
        return C::Linear;
    for (const EasingFamily &family : families) {
        if (!name.startsWith(family.Name))
            continue;
        // The rest is compared whole, so "CircularEaseInOut" leaves "EaseInOut" and is not taken
        // for "EaseIn".
        const QStringView kind = name.mid(family.Name.size());
        if (kind == u"EaseIn")
            return family.In;
        if (kind == u"EaseOut")
            return family.Out;
        if (kind == u"EaseInOut")
            return family.InOut;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> ParseScaleTransform(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (!trimmed.startsWith(u"scale(") || !trimmed.endsWith(u')'))
        return std::nullopt;
    bool ok = false;
    // Six characters open the text and one closes it: "scale(0.98)" has 11, so 11 - 7 = 4 remain,
    // "0.98". The checks above guarantee at least 7, so the length is never negative; "scale()"
    // leaves nothing and fails to parse.
    const double factor = trimmed.sliced(6, trimmed.size() - 7).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(factor))
        return std::nullopt;
    return factor;
}

std::optional<PropertyTransition> FindTransition(QStringView transitions, QStringView property)
{
    for (const QStringView entry : transitions.split(u',')) {
        const QList<QStringView> words = entry.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words.front() != property)
            continue;
        // A malformed entry ends the search: a later entry for the same property is not tried.
        if (words.size() < 2 || words.size() > 3)
            return std::nullopt;
        bool ok = false;
        PropertyTransition transition;
        transition.Seconds = words[1].toDouble(&ok);
        if (!ok || !std::isfinite(transition.Seconds) || transition.Seconds < 0)
            return std::nullopt;
        if (words.size() == 3) {
            const auto easing = EasingNamed(words[2]);
            if (!easing)
                return std::nullopt;
            transition.Easing = *easing;
        }
        return transition;
    }
    return std::nullopt;
}

} // namespace Corvanel::Ui
