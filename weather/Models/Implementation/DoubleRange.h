// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QObject>

namespace Corvanel::Weather::Models::Implementation {

// A pair of numbers, e.g. the start and end of a gauge arc.
class DoubleRange
{
    Q_GADGET
    Q_PROPERTY(double From READ From WRITE SetFrom)
    Q_PROPERTY(double To READ To WRITE SetTo)

public:
    DoubleRange() = default;
    DoubleRange(double from, double to)
        : _from(from)
        , _to(to)
    {
    }

    double From() const { return _from; }
    void SetFrom(double value) { _from = value; }
    double To() const { return _to; }
    void SetTo(double value) { _to = value; }

private:
    double _from = 0;
    double _to = 0;
};

} // namespace Corvanel::Weather::Models::Implementation
