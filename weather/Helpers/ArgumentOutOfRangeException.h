// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Corvanel::Weather::Helpers {

// An argument outside its allowed values. what() is the plain message; the argument's name
// and the value it carried are kept apart so the message stays fixed.
class ArgumentOutOfRangeException : public std::out_of_range
{
public:
    ArgumentOutOfRangeException(std::string paramName, std::int64_t actualValue,
                                const std::string &message)
        : std::out_of_range(message)
        , _paramName(std::move(paramName))
        , _actualValue(actualValue)
    {
    }

    const std::string &ParamName() const noexcept { return _paramName; }
    std::int64_t ActualValue() const noexcept { return _actualValue; }

private:
    std::string _paramName;
    std::int64_t _actualValue;
};

} // namespace Corvanel::Weather::Helpers
