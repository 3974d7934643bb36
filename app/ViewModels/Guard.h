// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace Corvanel::Weather::ViewModels {

// Argument checks of the view-model constructors, worded as the rest of the program words them.
class Guard
{
public:
    Guard() = delete;

    template <typename T>
    static void NotNull(const T &value, const char *parameterName)
    {
        if (!value)
            throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") +
                                        parameterName + "')");
    }
};

} // namespace Corvanel::Weather::ViewModels
