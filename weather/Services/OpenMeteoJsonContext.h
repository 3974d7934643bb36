// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Services/OpenMeteo/CurrentAirQuality/AirQualityResponse.h"
#include "weather/Models/Services/OpenMeteo/CurrentWeather/CurrentWeatherResponse.h"
#include "weather/Models/Services/OpenMeteo/DailyWeather/DailyWeatherResponse.h"
#include "weather/Models/Services/OpenMeteo/HourlyWeather/HourlyWeatherResponse.h"

#include "platform/Json/JsonContract.h"

#include <QByteArray>

#include <concepts>
#include <optional>
#include <string_view>

namespace Corvanel::Weather::Services {

// The four top-level answers of the Open-Meteo hosts.
template <class T>
concept OpenMeteoAnswer =
    std::same_as<T, Models::Services::OpenMeteo::HourlyWeather::HourlyWeatherResponse>
    || std::same_as<T, Models::Services::OpenMeteo::DailyWeather::DailyWeatherResponse>
    || std::same_as<T, Models::Services::OpenMeteo::CurrentWeather::CurrentWeatherResponse>
    || std::same_as<T, Models::Services::OpenMeteo::CurrentAirQuality::AirQualityResponse>;

// The JSON contract through which every Open-Meteo answer is read. The member tables are the
// types' own (fixed at build time, built once on first use and then shared by concurrent
// readings); names match ignoring case, numbers only from JSON numbers, unknown keys skipped.
class OpenMeteoJsonContext
{
public:
    static const OpenMeteoJsonContext &Default();

    // The answer, or none when the body is the JSON literal null; throws
    // Platform::JsonContractError when the body is not JSON or does not fit the contract.
    template <OpenMeteoAnswer T>
    std::optional<T> Read(std::string_view utf8) const
    {
        return Platform::ReadJsonContract<T>(utf8);
    }

    template <OpenMeteoAnswer T>
    std::optional<T> Read(const QByteArray &utf8) const
    {
        return Platform::ReadJsonContract<T>(utf8);
    }

    // Consumes the body as it arrives.
    template <OpenMeteoAnswer T>
    std::optional<T> Read(const Platform::JsonChunkSource &source) const
    {
        return Platform::ReadJsonContract<T>(source);
    }

private:
    OpenMeteoJsonContext() = default;
};

} // namespace Corvanel::Weather::Services
