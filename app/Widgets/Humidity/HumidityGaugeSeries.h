// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace Corvanel::Weather::Widgets {

// What the humidity gauge draws: the value arc over its background track, with the value's
// label in the centre. The colours are those current when the gauge was built. The default
// (transparent, no label) draws nothing.
struct HumidityGaugeSeries
{
    Q_GADGET
    Q_PROPERTY(double Value MEMBER Value)      // on the scale 0 to the view model's MaxValue
    Q_PROPERTY(QString Label MEMBER Label)
    Q_PROPERTY(QColor FillColor MEMBER FillColor)       // the value arc
    Q_PROPERTY(QColor LabelColor MEMBER LabelColor)
    Q_PROPERTY(QColor BackgroundColor MEMBER BackgroundColor) // the track

public:
    double Value = 0;
    QString Label;
    QColor FillColor = QColor(Qt::transparent);
    QColor LabelColor = QColor(Qt::transparent);
    QColor BackgroundColor = QColor(Qt::transparent);

    friend bool operator==(const HumidityGaugeSeries &, const HumidityGaugeSeries &) = default;
};

} // namespace Corvanel::Weather::Widgets
