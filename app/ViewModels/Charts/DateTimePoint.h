// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/Charts/ChartTicks.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>

#include <optional>

namespace Corvanel::Weather::ViewModels::Charts {

// One column of a date-time chart: its time (wall clock of the forecast's place) and its value.
// On the time axis its X value is the time's tick count (ChartTicks).
class DateTimePoint
{
    Q_GADGET
    Q_PROPERTY(QDateTime DateTime MEMBER DateTime)
    Q_PROPERTY(QVariant Value READ qmlValue)
    Q_PROPERTY(double X READ X)

public:
    DateTimePoint() = default;
    DateTimePoint(QDateTime dateTime, std::optional<double> value)
        : DateTime(std::move(dateTime)), Value(value)
    {
    }

    double X() const { return static_cast<double>(ChartTicks::FromDateTime(DateTime)); }

    bool operator==(const DateTimePoint &other) const
    {
        return DateTime == other.DateTime && Value == other.Value;
    }

    QDateTime DateTime;
    std::optional<double> Value;

private:
    QVariant qmlValue() const { return Value ? QVariant(*Value) : QVariant(); }
};

// What a tooltip formatter is handed: the chart's point with its model.
struct ChartPoint
{
    DateTimePoint Model;
};

} // namespace Corvanel::Weather::ViewModels::Charts
