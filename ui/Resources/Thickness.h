// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QVariant>

namespace Corvanel::Ui {

// Left, top, right, bottom in device-independent pixels.
struct Thickness
{
    Q_GADGET
    Q_PROPERTY(double left MEMBER Left)
    Q_PROPERTY(double top MEMBER Top)
    Q_PROPERTY(double right MEMBER Right)
    Q_PROPERTY(double bottom MEMBER Bottom)

public:
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    double Horizontal() const { return Left + Right; }
    double Vertical() const { return Top + Bottom; }

    // Accepts a Thickness, a number (uniform), or a list of 1, 2 (horizontal, vertical) or
    // 4 numbers; anything else is zero.
    static Thickness FromVariant(const QVariant &value);
    QVariantList ToList() const { return {Left, Top, Right, Bottom}; }

    friend bool operator==(const Thickness &, const Thickness &) = default;
};

} // namespace Corvanel::Ui

Q_DECLARE_METATYPE(Corvanel::Ui::Thickness)
