// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace Corvanel::Weather::Widgets {

// Texts of a forecast strip's column that no shared converter writes.
struct ForecastColumnTexts
{
    // The chance of precipitation: whole percent in the current culture, then "%" ("30%");
    // "%" alone without a value.
    static QString Precipitation(const std::optional<double> &percent);
};

} // namespace Corvanel::Weather::Widgets
