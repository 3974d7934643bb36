// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace Corvanel::Weather::Models::Implementation {

// A contract object that cannot be turned into records: a series shorter than its list of
// times, or a time text that is missing or unreadable. It fails the whole builder.
class ForecastMappingException : public std::runtime_error
{
public:
    explicit ForecastMappingException(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

} // namespace Corvanel::Weather::Models::Implementation
