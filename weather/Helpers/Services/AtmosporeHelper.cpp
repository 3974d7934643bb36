// SPDX-License-Identifier: MIT
#include "weather/Helpers/Services/AtmosporeHelper.h"

#include "weather/Services/AtmosporeService.h"

namespace Corvanel::Weather::Helpers::Services {

namespace {

// Fetches a pollen forecast or tests an API key through a service built anew for each call from
// the stored environment. Both methods put CallLimit on the caller's token and return the result
// itself, not a future, so the calling thread is held until the service returns.
Weather::Services::AtmosporeService CreateService(const ProviderEnvironment &environment, const QString &apiKey,
                                                  const std::shared_ptr<Platform::ILogger> &logger)
{
    return Weather::Services::AtmosporeService(std::make_shared<Platform::HttpClient>(environment.TransportOrDefault()),
                                               apiKey, logger, environment.Endpoints, environment.ClockOrDefault());
}

} // namespace

AtmosporeHelper::AtmosporeHelper(ProviderEnvironment environment)
    : _environment(std::move(environment))
{
}

std::optional<Models::Implementation::Pollen::PollenInformation> AtmosporeHelper::BuildPollenForecastAsync(
    const QString &apiKey, const QString &latitude, const QString &longitude, const QString &date, int forecastDays,
    const std::shared_ptr<Platform::ILogger> &logger, const Platform::CancellationToken &token) const
{
    // Trimming serves only this test; the key is passed on as given. A blank key ends here before
    // a service is made, and the logger may be null.
    if (apiKey.trimmed().isEmpty()) {
        if (logger)
            logger->LogWarning(QStringLiteral("Atmospore API key is null or empty"));
        return std::nullopt;
    }
    const auto answer = CreateService(_environment, apiKey, logger)
                            .GetPollenForecastAsync(latitude, longitude, date, forecastDays, token.WithTimeout(CallLimit));
    // No answer stays nullopt, so PollenInformation is only built from a real one.
    if (!answer)
        return std::nullopt;
    return Models::Implementation::Pollen::PollenInformation(*answer);
}

bool AtmosporeHelper::TestApiKeyAsync(const QString &apiKey, const std::shared_ptr<Platform::ILogger> &logger,
                                      const Platform::CancellationToken &token) const
{
    // Unlike the forecast, a blank key is not stopped here but goes to the service.
    return CreateService(_environment, apiKey, logger).TestApiKey(token.WithTimeout(CallLimit));
}

} // namespace Corvanel::Weather::Helpers::Services
