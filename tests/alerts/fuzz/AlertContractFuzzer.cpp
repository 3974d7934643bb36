// SPDX-License-Identifier: MIT
// Feeds bytes to the reader of one of the alert answers, chosen by the first byte (the digits
// '0' to '7' select them in order): the seven services in their merge order (the Environment
// Canada feed is XML, the others JSON), then the second feed shape. An answer that its service
// reads as it arrives is read whole and again in small pieces; an answer the reader takes is then
// mapped into the alert records on its own, as the facade's single-service queries map it. A reader may refuse the text with its own error (JsonContractError,
// XmlContractError); anything else thrown, a crash, the two readings disagreeing on whether the
// text fits, or a mapping that throws is a finding.
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Implementation/WeatherAlerts/WeatherAlertInformation.h"
#include "alerts/Models/Services/GoogleWeatherAlerts/Response/WeatherAlertsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Bom/BomAlertsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Dwd/DwdAlertsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Emsc/EmscResponse.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaResponse.h"
#include "alerts/Models/Services/WeatherAlert/Gdacs/GdacsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Meteoalarm/MeteoalarmResponse.h"
#include "alerts/Models/Services/WeatherAlert/Nws/NwsAlertsResponse.h"
#include "alerts/Services/WeatherAlertJsonContext.h"

#include "platform/Json/JsonContractError.h"
#include "platform/Xml/XmlContractReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

using namespace Corvanel::Weather::Models::Services::WeatherAlert;
using Corvanel::Platform::JsonChunkSource;
using Corvanel::Platform::JsonContractError;
using Corvanel::Weather::Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation;
using Corvanel::Weather::Services::WeatherAlertJsonContext;

const QString latitude = QStringLiteral("48.14");
const QString longitude = QStringLiteral("11.58");

template <class T>
std::optional<T> ReadWhole(std::string_view text, bool &refused)
{
    try {
        return WeatherAlertJsonContext::Default().Read<T>(text);
    } catch (const JsonContractError &) {
        refused = true;
        return std::nullopt;
    }
}

// Read as the stream services read it: whole, then in 7-byte pieces; both must agree.
template <class T>
std::optional<T> ReadBothWays(std::string_view text)
{
    bool refused = false;
    std::optional<T> whole = ReadWhole<T>(text, refused);
    std::size_t offset = 0;
    const JsonChunkSource pieces = [&](char *buffer, std::size_t capacity) {
        const std::size_t count = std::min({capacity, std::size_t{7}, text.size() - offset});
        std::memcpy(buffer, text.data() + offset, count);
        offset += count;
        return count;
    };
    bool piecesRefused = false;
    std::optional<T> again;
    try {
        again = WeatherAlertJsonContext::Default().Read<T>(pieces);
    } catch (const JsonContractError &) {
        piecesRefused = true;
    }
    if (piecesRefused != refused || again.has_value() != whole.has_value())
        std::abort();
    return whole;
}

std::optional<EnvironmentCanada::EnvironmentCanadaResponse> ReadFeed(std::string_view text)
{
    try {
        return Corvanel::Platform::ReadXmlContract<EnvironmentCanada::EnvironmentCanadaResponse>(
            QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    } catch (const Corvanel::Platform::XmlContractError &) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);
    using Combined = CombinedWeatherAlertInformation;
    switch (data[0] % 8) {
    case 0:
        if (const auto answer = ReadBothWays<Meteoalarm::MeteoalarmResponse>(text))
            Combined(&*answer, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, latitude, longitude);
        break;
    case 1:
        if (const auto answer = ReadBothWays<Nws::NwsAlertsResponse>(text))
            Combined(nullptr, &*answer, nullptr, nullptr, nullptr, nullptr, nullptr, latitude, longitude);
        break;
    case 2:
        if (const auto answer = ReadBothWays<Gdacs::GdacsResponse>(text))
            Combined(nullptr, nullptr, &*answer, nullptr, nullptr, nullptr, nullptr, latitude, longitude);
        break;
    case 3:
        if (const auto answer = ReadFeed(text))
            Combined(nullptr, nullptr, nullptr, &*answer, nullptr, nullptr, nullptr, latitude, longitude);
        break;
    case 4:
        if (const auto answer = ReadBothWays<Bom::BomAlertsResponse>(text))
            Combined(nullptr, nullptr, nullptr, nullptr, &*answer, nullptr, nullptr, latitude, longitude);
        break;
    case 5: {
        // EMSC and DWD answers are read whole, never as a stream.
        bool refused = false;
        if (const auto answer = ReadWhole<Emsc::EmscResponse>(text, refused))
            Combined(nullptr, nullptr, nullptr, nullptr, nullptr, &*answer, nullptr, latitude, longitude);
        break;
    }
    case 6: {
        bool refused = false;
        if (const auto answer = ReadWhole<Dwd::DwdAlertsResponse>(text, refused))
            Combined(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &*answer, latitude, longitude);
        break;
    }
    case 7: {
        using Corvanel::Weather::Models::Services::GoogleWeatherAlerts::Response::WeatherAlertsResponse;
        using Corvanel::Weather::Models::Implementation::WeatherAlerts::WeatherAlertInformation;
        if (const auto answer = ReadBothWays<WeatherAlertsResponse>(text))
            (void)WeatherAlertInformation(&*answer);
        break;
    }
    }
    return 0;
}
