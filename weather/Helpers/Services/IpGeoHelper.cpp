// SPDX-License-Identifier: MIT
#include "weather/Helpers/Services/IpGeoHelper.h"

#include "weather/Services/IpGeoService.h"

namespace Corvanel::Weather::Helpers::Services {

namespace {

// Fetches sun and moon data and tests a key through an IpGeoService that is made anew, with its
// own HTTP client, for each call. Both public methods get their service here and put CallLimit on
// the caller's token, so the helper keeps no state but its environment.
Weather::Services::IpGeoService CreateService(const ProviderEnvironment &environment, const QString &apiKey,
                                              const std::shared_ptr<Platform::ILogger> &logger)
{
    return Weather::Services::IpGeoService(std::make_shared<Platform::HttpClient>(environment.TransportOrDefault()),
                                           apiKey, logger, environment.Endpoints);
}

} // namespace

IpGeoHelper::IpGeoHelper(ProviderEnvironment environment)
    : _environment(std::move(environment))
{
}

std::optional<Models::Implementation::SunMoon::SunMoonPoint> IpGeoHelper::BuildSunMoonPointAsync(
    const QString &ipGeoApiKey, const QString &latitude, const QString &longitude,
    const std::shared_ptr<Platform::ILogger> &logger, const Platform::CancellationToken &token) const
{
    // Trimming serves the test only: a key of blanks counts as missing, while a key with blanks
    // around it is sent on unchanged.
    if (ipGeoApiKey.trimmed().isEmpty()) {
        if (logger)
            logger->LogWarning(QStringLiteral("IpGeo API key is null or empty"));
        return std::nullopt;
    }
    const auto answer =
        CreateService(_environment, ipGeoApiKey, logger).GetSunMoonDataAsync(latitude, longitude, token.WithTimeout(CallLimit));
    if (!answer || !answer->Astronomy)
        return std::nullopt;
    return Models::Implementation::SunMoon::SunMoonPoint(*answer->Astronomy);
}

bool IpGeoHelper::TestApiKeyAsync(const QString &apiKey, const std::shared_ptr<Platform::ILogger> &logger,
                                  const Platform::CancellationToken &token) const
{
    // There is no blank check as in BuildSunMoonPointAsync, so an empty key also reaches the
    // service and gets its verdict there.
    return CreateService(_environment, apiKey, logger).TestApiKey(token.WithTimeout(CallLimit));
}

} // namespace Corvanel::Weather::Helpers::Services
