// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>

namespace Corvanel::Weather::Converters {

// Raised by the converters whose reverse conversion fails loudly instead of with a binding error.
class NotSupportedException : public std::logic_error
{
public:
    NotSupportedException() : std::logic_error("Specified method is not supported.") {}
};

} // namespace Corvanel::Weather::Converters
