// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QSizeF>

namespace Corvanel::Ui {

// A ring gauge in item pixels. The value ring lies at the outer edge of the item's circle,
// ringWidth thick but never inside innerRadius; the track is a full ring of trackWidth around
// the value ring's middle line. Angles are degrees clockwise from 3 o'clock (90 is the bottom).
struct RingGaugeGeometry
{
    struct Input
    {
        QSizeF Size;
        double Value = 0;
        double MaxValue = 100;
        double StartAngle = 0;
        double InnerRadius = 0;
        double RingWidth = 5;
        double TrackWidth = 5;
    };

    QPointF Centre;
    double OuterRadius = 0;
    double InnerRadiusOfRing = 0;
    double TrackOuterRadius = 0;
    double TrackInnerRadius = 0;
    double StartAngle = 0; // in [0, 360)
    double SweepAngle = 0; // in [0, 360]: value / maximum of the full turn

    static RingGaugeGeometry Compute(const Input &input);
};

} // namespace Corvanel::Ui
