// SPDX-License-Identifier: MIT
#include "weather/Models/Services/OpenMeteo/CurrentWeather/CurrentWeatherModel.h"

#include "weather/Models/Services/WmoHelper.h"

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather {

// Stores one weather code and derives its text through WmoHelper.
void CurrentWeatherModel::SetWeatherCode(std::optional<int> value)
{
    _weatherCode = value;
    // Asks whether a code exists, not whether it is nonzero: code 0 also gets its description.
    if (_weatherCode)
        WeatherCodeValue = WmoHelper::GetWeatherCodeDescription(_weatherCode);
}

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather
