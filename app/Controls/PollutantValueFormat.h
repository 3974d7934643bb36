// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace Corvanel::Weather::Controls {

// The pollutant indicator's value text.
class PollutantValueFormat
{
public:
    static inline const QString DefaultValueFormat = QStringLiteral("n1");

    // The reading in the standard numeric format (a null format is DefaultValueFormat) of the
    // current culture; no reading gives "-".
    static QString Format(std::optional<double> value, const QString &format);
};

} // namespace Corvanel::Weather::Controls
