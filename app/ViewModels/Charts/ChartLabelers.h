// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/Charts/DateTimePoint.h"

#include <QString>

#include <functional>

namespace Corvanel::Weather::ViewModels::Charts {

// An axis label callback: an axis position (a value, or ticks on the time axis) to its text.
class NumberLabeler
{
public:
    NumberLabeler() = default;
    explicit NumberLabeler(std::function<QString(double)> function) : _function(std::move(function)) {}

    QString operator()(double value) const { return _function ? _function(value) : QString(); }
    explicit operator bool() const { return static_cast<bool>(_function); }
    // Functions have no equality: every setting announces.
    bool operator==(const NumberLabeler &) const { return false; }

private:
    std::function<QString(double)> _function;
};

// A tooltip title callback: the hovered point to its text.
class PointLabeler
{
public:
    PointLabeler() = default;
    explicit PointLabeler(std::function<QString(const ChartPoint &)> function) : _function(std::move(function)) {}

    QString operator()(const ChartPoint &point) const { return _function ? _function(point) : QString(); }
    explicit operator bool() const { return static_cast<bool>(_function); }
    bool operator==(const PointLabeler &) const { return false; }

private:
    std::function<QString(const ChartPoint &)> _function;
};

} // namespace Corvanel::Weather::ViewModels::Charts
