// SPDX-License-Identifier: MIT
#include "weather/Services/OpenMeteoJsonContext.h"

namespace Corvanel::Weather::Services {

// Hands out one shared context, built on the first call; C++ lets only one thread run that
// construction.
const OpenMeteoJsonContext &OpenMeteoJsonContext::Default()
{
    static const OpenMeteoJsonContext instance;
    return instance;
}

} // namespace Corvanel::Weather::Services
