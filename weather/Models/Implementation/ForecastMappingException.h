// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace Corvanel::Weather::Models::Implementation {

// An answer that cannot be turned into records: a series shorter than its list of times, a time
// text that is missing or unreadable, or a block (or its time series) that the request asked for
// and the answer lacks. It fails the whole builder.
class ForecastMappingException : public std::runtime_error
{
public:
    explicit ForecastMappingException(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

} // namespace Corvanel::Weather::Models::Implementation
