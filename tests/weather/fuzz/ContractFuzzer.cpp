// SPDX-License-Identifier: MIT
// Feeds bytes through the JSON contract reader as one of the providers' answer types, chosen by
// the first byte: the whole text at once and again in small pieces, as a body arrives. Either
// may refuse the text (JsonContractError); anything else thrown, a crash, or the two readings
// disagreeing on whether the text fits is a finding.
#include "weather/Services/AtmosporeJsonContext.h"
#include "weather/Services/GeocodioJsonContext.h"
#include "weather/Services/IpGeoJsonContext.h"
#include "weather/Services/OpenMeteoJsonContext.h"
#include "weather/Services/OpenStreetMapJsonContext.h"
#include "weather/Services/SunriseSunsetJsonContext.h"

#include "platform/Json/JsonContractError.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using namespace Corvanel::Weather;
using Corvanel::Platform::JsonChunkSource;
using Corvanel::Platform::JsonContractError;

enum class Outcome { Value, Null, Refused };

template <class Context, class T>
Outcome ReadOnce(const Context &context, const auto &input)
{
    try {
        return context.template Read<T>(input) ? Outcome::Value : Outcome::Null;
    } catch (const JsonContractError &) {
        return Outcome::Refused;
    }
}

template <class T, class Context>
void ReadBothWays(const Context &context, std::string_view text)
{
    const Outcome whole = ReadOnce<Context, T>(context, text);
    std::size_t offset = 0;
    const JsonChunkSource pieces = [&](char *buffer, std::size_t capacity) {
        const std::size_t count = std::min({capacity, std::size_t{7}, text.size() - offset});
        std::memcpy(buffer, text.data() + offset, count);
        offset += count;
        return count;
    };
    if (ReadOnce<Context, T>(context, pieces) != whole)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    using namespace Models::Services;
    const auto &openMeteo = Services::OpenMeteoJsonContext::Default();
    switch (data[0] % 9) {
    case 0: ReadBothWays<OpenMeteo::CurrentWeather::CurrentWeatherResponse>(openMeteo, text); break;
    case 1: ReadBothWays<OpenMeteo::HourlyWeather::HourlyWeatherResponse>(openMeteo, text); break;
    case 2: ReadBothWays<OpenMeteo::DailyWeather::DailyWeatherResponse>(openMeteo, text); break;
    case 3: ReadBothWays<OpenMeteo::CurrentAirQuality::AirQualityResponse>(openMeteo, text); break;
    case 4: ReadBothWays<Services::OpenStreetMapService::Hits>(Services::OpenStreetMapJsonContext::Default(), text); break;
    case 5: ReadBothWays<Astronomy::Response::SunriseSunsetResponse>(Services::SunriseSunsetJsonContext::Default(), text); break;
    case 6: ReadBothWays<Atmospore::Response::PollenResponse>(Services::AtmosporeJsonContext::Default(), text); break;
    case 7: ReadBothWays<Geocodio::Response::GeocodioResponse>(Services::GeocodioJsonContext::Default(), text); break;
    case 8: ReadBothWays<Astronomy::Response::SunMoonDataResponse>(Services::IpGeoJsonContext::Default(), text); break;
    }
    return 0;
}
