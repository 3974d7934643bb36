// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QObject>

namespace Corvanel::Weather::ViewModels::Charts {

// A shaded band of a chart: X from Xi to Xj (ticks), Y from Yi to Yj, filled with Fill
// (0xAARRGGBB; the view makes the colour, so the view models need no QtGui).
class RectangularSection
{
    Q_GADGET
    Q_PROPERTY(double Xi MEMBER Xi)
    Q_PROPERTY(double Xj MEMBER Xj)
    Q_PROPERTY(double Yi MEMBER Yi)
    Q_PROPERTY(double Yj MEMBER Yj)
    Q_PROPERTY(quint32 Fill MEMBER Fill)
    Q_PROPERTY(QString Label MEMBER Label)
    Q_PROPERTY(double LabelSize MEMBER LabelSize)

public:
    bool operator==(const RectangularSection &other) const = default;

    double Xi = 0;
    double Xj = 0;
    double Yi = 0;
    double Yj = 0;
    quint32 Fill = 0;
    QString Label = QStringLiteral("");
    double LabelSize = 12;
};

} // namespace Corvanel::Weather::ViewModels::Charts
