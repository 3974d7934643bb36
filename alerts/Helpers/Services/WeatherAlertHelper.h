// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/Bom/BomAlertsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Dwd/DwdAlertsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Emsc/EmscResponse.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaResponse.h"
#include "alerts/Models/Services/WeatherAlert/Gdacs/GdacsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Meteoalarm/MeteoalarmResponse.h"
#include "alerts/Models/Services/WeatherAlert/Nws/NwsAlertsResponse.h"

#include "platform/Endpoints/ServiceEndpoints.h"
#include "platform/Http/HttpClient.h"
#include "platform/Http/IHttpTransport.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace Corvanel::Weather::Helpers::Services {

// The entry of the alert stack: for a coordinate given as two texts it asks the alert services
// that cover the place, all at once on worker threads, and merges their answers. It owns the one
// HTTP client that all its queries share (a limit of RequestTimeout per request); every query
// builds its own WeatherAlertService on it with the caller's logger.
//
// Every operation blocks until its queries have ended (call it from a worker, never from the UI
// thread; any worker will do, the alert stack's own included) and needs the caller's logger: a
// null one is std::invalid_argument. Service failures never surface: a failed service only
// leaves its answer out, after logging its own line. Each request, body included, ends within
// RequestTimeout.
class WeatherAlertHelper
{
public:
    static constexpr std::chrono::seconds RequestTimeout{30};

    // The process's helper: curl, and the hosts and User-Agent contact of this installation as
    // the weather providers read them (the built-in ones unless settings/endpoints.json beside
    // the executable overrides them). Created at first use (thread-safe) and kept for the life
    // of the process.
    static WeatherAlertHelper& Shared();

    // A helper over its own client on transport (a local fake, a test transport), with the
    // given hosts and contact. The queries run on AlertWorkers().
    explicit WeatherAlertHelper(std::shared_ptr<Platform::IHttpTransport> transport,
                                Platform::ServiceEndpoints endpoints = {});

    // The client all queries go through.
    const std::shared_ptr<Platform::HttpClient>& Http() const { return _sharedHttpClient; }

    // GDACS and EMSC (500 km) everywhere, plus the regional service: NWS, Environment Canada for
    // provinceCode (null: the coordinate's province box), Meteoalarm and in Germany also DWD, BOM
    // for stateCode (null: the state box); a code given empty asks nobody, and each code counts
    // only in its region. Coordinates that do not read as finite numbers log a Warning and give
    // none without a request. None also when no service answered (a Debug line says so); an
    // answer without entries still makes a record. A token that fires before the queries start
    // throws Platform::OperationCanceledException once the started ones have ended; one that
    // fires later only cuts the queries short (their answers are then missing).
    std::optional<Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation>
    BuildCombinedAlertsAsync(const QString& latitude, const QString& longitude,
                             const std::shared_ptr<Platform::ILogger>& logger,
                             const Platform::CancellationToken& token = {}, const QString& provinceCode = QString(),
                             const QString& stateCode = QString()) const;

    // One service alone, merged over the caller's texts; none (after a Debug line) when the
    // service gave no answer.
    std::optional<Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation>
    BuildMeteoalarmAlertsAsync(const QString& latitude, const QString& longitude,
                               const std::shared_ptr<Platform::ILogger>& logger,
                               const Platform::CancellationToken& token = {}) const;
    std::optional<Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation>
    BuildNwsAlertsAsync(const QString& latitude, const QString& longitude,
                        const std::shared_ptr<Platform::ILogger>& logger,
                        const Platform::CancellationToken& token = {}) const;
    std::optional<Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation>
    BuildGdacsAlertsAsync(const QString& latitude, const QString& longitude,
                          const std::shared_ptr<Platform::ILogger>& logger,
                          const Platform::CancellationToken& token = {}) const;
    std::optional<Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation>
    BuildEnvironmentCanadaAlertsAsync(const QString& latitude, const QString& longitude, const QString& provinceCode,
                                      const std::shared_ptr<Platform::ILogger>& logger,
                                      const Platform::CancellationToken& token = {}) const;
    std::optional<Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation>
    BuildBomAlertsAsync(const QString& latitude, const QString& longitude, const QString& stateCode,
                        const std::shared_ptr<Platform::ILogger>& logger,
                        const Platform::CancellationToken& token = {}) const;

    // The raw answers of EMSC and DWD, not merged, after an Information line.
    std::optional<Models::Services::WeatherAlert::Emsc::EmscResponse>
    BuildEmscAlertsAsync(const QString& latitude, const QString& longitude, int radiusKm,
                         const std::shared_ptr<Platform::ILogger>& logger,
                         const Platform::CancellationToken& token = {}) const;
    std::optional<Models::Services::WeatherAlert::Dwd::DwdAlertsResponse>
    BuildDwdAlertsAsync(const QString& latitude, const QString& longitude,
                        const std::shared_ptr<Platform::ILogger>& logger,
                        const Platform::CancellationToken& token = {}) const;

private:
    // One query each, on a service of its own over the shared client; the texts, code and
    // radius go through unchanged.
    std::optional<Models::Services::WeatherAlert::Meteoalarm::MeteoalarmResponse>
    GetMeteoalarmAlertsAsync(const QString& latitude, const QString& longitude,
                             const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const;
    std::optional<Models::Services::WeatherAlert::Nws::NwsAlertsResponse>
    GetNwsAlertsAsync(const QString& latitude, const QString& longitude,
                      const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const;
    std::optional<Models::Services::WeatherAlert::Gdacs::GdacsResponse>
    GetGdacsAlertsAsync(const QString& latitude, const QString& longitude,
                        const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const;
    std::optional<Models::Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse>
    GetEnvironmentCanadaAlertsAsync(const QString& latitude, const QString& longitude, const QString& provinceCode,
                                    const std::shared_ptr<Platform::ILogger>& logger,
                                    const Platform::CancellationToken& token) const;
    std::optional<Models::Services::WeatherAlert::Bom::BomAlertsResponse>
    GetBomAlertsAsync(const QString& latitude, const QString& longitude, const QString& stateCode,
                      const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const;
    std::optional<Models::Services::WeatherAlert::Emsc::EmscResponse>
    GetEmscAlertsAsync(const QString& latitude, const QString& longitude, int radiusKm,
                       const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const;
    std::optional<Models::Services::WeatherAlert::Dwd::DwdAlertsResponse>
    GetDwdAlertsAsync(const QString& latitude, const QString& longitude,
                      const std::shared_ptr<Platform::ILogger>& logger, const Platform::CancellationToken& token) const;

    static const std::shared_ptr<Platform::ILogger>& Required(const std::shared_ptr<Platform::ILogger>& logger);

    std::shared_ptr<Platform::HttpClient> _sharedHttpClient;
    Platform::ServiceEndpoints _endpoints;
};

} // namespace Corvanel::Weather::Helpers::Services
