// SPDX-License-Identifier: MIT
#include "weather/Helpers/Services/SunriseSunsetHelper.h"

#include "weather/Services/SunriseSunsetService.h"

namespace Corvanel::Weather::Helpers::Services {

// Gets the sun and moon times for a position with a service and HTTP client made for that one
// call, and maps the answer's results into a SunMoonPoint.
SunriseSunsetHelper::SunriseSunsetHelper(ProviderEnvironment environment)
    : _environment(std::move(environment))
{
}

std::optional<Models::Implementation::SunMoon::SunMoonPoint> SunriseSunsetHelper::BuildSunMoonPointAsync(
    const QString &latitude, const QString &longitude, const std::shared_ptr<Platform::ILogger> &logger,
    const Platform::CancellationToken &token) const
{
    const Weather::Services::SunriseSunsetService service(
        std::make_shared<Platform::HttpClient>(_environment.TransportOrDefault()), logger, _environment.Endpoints);
    // The token goes on without a WithTimeout, so a caller that wants a shorter limit must set it
    // on the token.
    const auto answer = service.GetSunriseSunsetAsync(latitude, longitude, token);
    if (!answer || !answer->Results)
        return std::nullopt;
    return Models::Implementation::SunMoon::SunMoonPoint(*answer->Results);
}

} // namespace Corvanel::Weather::Helpers::Services
