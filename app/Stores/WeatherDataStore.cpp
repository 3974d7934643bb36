// SPDX-License-Identifier: MIT
#include "app/Stores/WeatherDataStore.h"

#include "app/Hosting/Constants.h"

namespace Corvanel::Weather::Stores {

// Sets the starting sun and moon message directly, since nothing observes the store during
// construction.
WeatherDataStore::WeatherDataStore()
{
    m_SunMoonStatusMessage = Assets::Constants::SunMoonDataUnavailable;
}

} // namespace Corvanel::Weather::Stores
