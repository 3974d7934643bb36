// SPDX-License-Identifier: MIT
#include "weather/Models/Services/OpenMeteo/Base/BaseModel.h"

#include "weather/Models/Services/WmoHelper.h"

namespace Corvanel::Weather::Models::Services::OpenMeteo::Base {

// Stores the weather codes of a block and derives their descriptions through WmoHelper.
void BaseModel::SetWeatherCodes(NullableInt32Array value)
{
    _weatherCodes = std::move(value);
    if (!_weatherCodes)
        return;
    // Filled in code order, so description i belongs to code i; an empty code list gives an empty
    // list, not null.
    std::vector<QString> descriptions;
    descriptions.reserve(_weatherCodes->size());
    for (const auto &code : *_weatherCodes)
        descriptions.push_back(WmoHelper::GetWeatherCodeDescription(code));
    WeatherCodeValues = std::move(descriptions);
}

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::Base
