// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include "weather/Models/Services/OpenMeteo/Base/OpenMeteoSeries.h"

#include <QString>

#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::OpenMeteo::Base {

// The series base of the hourly and daily blocks. All series are parallel to Time; reading
// does not compare their lengths.
class BaseModel
{
public:
    // One entry per step, in the answer's time zone; never null.
    std::vector<QString> Time;
    // Whether the block carried a "time" array (not a JSON member): a null or absent one leaves
    // Time empty, and such a block cannot be mapped.
    bool HasTime = false;
    void SetTime(StringArray value)
    {
        HasTime = value.has_value();
        Time = value ? std::move(*value) : std::vector<QString>{};
    }

    const NullableInt32Array &WeatherCodes() const { return _weatherCodes; }
    // Stores the codes and, unless they are null, replaces WeatherCodeValues by one
    // description per code ("Unknown" for a null entry or a code without a text).
    void SetWeatherCodes(NullableInt32Array value);

    // Keyed by its own name, so a "WeatherCodeValues" key after "weather_code" overrides the
    // derived descriptions, and one before it is overridden by them.
    StringArray WeatherCodeValues;

    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using Platform::JsonSetter;
        return std::tuple{
            JsonSetter<&BaseModel::SetTime>("time"),
            JsonSetter<&BaseModel::SetWeatherCodes>("weather_code"),
            JsonField<&BaseModel::WeatherCodeValues>("WeatherCodeValues"),
        };
    }

private:
    NullableInt32Array _weatherCodes;
};

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::Base
