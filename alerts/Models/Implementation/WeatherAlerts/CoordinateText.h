// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// A coordinate text as callers pass it ("45.5", " -73.6 ", "1e1"): read the same on every
// machine, whatever its culture, so "45,42" is not a number rather than 4542. White space at both
// ends, one leading sign, a decimal point and an exponent are accepted; group separators are
// not. Null, blank, unreadable and non-finite texts (NaN, infinity, overflow) give none.
std::optional<double> ParseCoordinate(const QString &text);

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
