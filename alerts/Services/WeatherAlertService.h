// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Bom/BomAlertsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Dwd/DwdAlertsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Emsc/EmscResponse.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaResponse.h"
#include "alerts/Models/Services/WeatherAlert/Gdacs/GdacsResponse.h"
#include "alerts/Models/Services/WeatherAlert/Meteoalarm/MeteoalarmResponse.h"
#include "alerts/Models/Services/WeatherAlert/Nws/NwsAlertsResponse.h"
#include "alerts/Services/CombinedAlertsResponse.h"
#include "alerts/Services/WeatherAlertFrame.h"

#include "platform/Endpoints/ServiceEndpoints.h"
#include "platform/Http/HttpClient.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Services {

// The client of the public alert services. It sends through a caller-owned HTTP client, which
// may be shared by many services at once; each service method is one GET that blocks until it
// has ended (run it on a worker), never throws and gives none on every failure, after logging it.
class WeatherAlertService
{
public:
    // The User-Agent that the alert services ask of a client, naming whoever runs the program.
    static QString UserAgentFor(const QString& contact)
    {
        return QStringLiteral("Corvanel.Weather/1.0 (weather-app; ") + contact + u')';
    }

    // Environment Canada: the Atom feed of one province or territory, GET
    // /rss/warning/{code}_e.xml for the code in any case (letters only); the coordinates only go
    // into the log lines. The feed is read as XML, with no document type declarations.
    std::optional<Models::Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse>
    GetEnvironmentCanadaAlertsAsync(const QString& latitude, const QString& longitude, const QString& provinceCode,
                                    const Platform::CancellationToken& cancellationToken = {}) const;

    // EMSC earthquakes within radiusKm of the point, GET /fdsnws/event/1/query (text frame).
    std::optional<Models::Services::WeatherAlert::Emsc::EmscResponse>
    GetEmscAlertsAsync(const QString& latitude, const QString& longitude, int radiusKm = 500,
                       const Platform::CancellationToken& cancellationToken = {}) const;

    // DWD: the warnings file of all Germany, the same request for every point (text frame).
    std::optional<Models::Services::WeatherAlert::Dwd::DwdAlertsResponse>
    GetDwdAlertsAsync(const QString& latitude, const QString& longitude,
                      const Platform::CancellationToken& cancellationToken = {}) const;

    // Asks httpClient to close every connection after its answer and adds the User-Agent from
    // endpoints.UserAgentContact() unless the client already has one. Both changes are
    // idempotent and atomic on the client, so services may be built on one client concurrently
    // and while its requests are in flight. A null logger logs nothing.
    WeatherAlertService(std::shared_ptr<Platform::HttpClient> httpClient, std::shared_ptr<Platform::ILogger> logger,
                        const Platform::ServiceEndpoints& endpoints = {});

    // The coordinates are the caller's texts: escaped as query values, never parsed or
    // reformatted, and repeated in every log line as given.

    // Meteoalarm (Europe): GET /v1/alerts?lat={0}&lon={1}.
    std::optional<Models::Services::WeatherAlert::Meteoalarm::MeteoalarmResponse>
    GetMeteoalarmAlertsAsync(const QString& latitude, const QString& longitude,
                             const Platform::CancellationToken& cancellationToken = {}) const;

    // NWS (United States): GET /alerts/active?point={0},{1}.
    std::optional<Models::Services::WeatherAlert::Nws::NwsAlertsResponse>
    GetNwsAlertsAsync(const QString& latitude, const QString& longitude,
                      const Platform::CancellationToken& cancellationToken = {}) const;

    // GDACS (worldwide disaster events): GET /gdacsapi/api/events/geteventlist/MAP?lat={0}&lon={1}.
    std::optional<Models::Services::WeatherAlert::Gdacs::GdacsResponse>
    GetGdacsAlertsAsync(const QString& latitude, const QString& longitude,
                        const Platform::CancellationToken& cancellationToken = {}) const;

    // BOM (Australia), over plain HTTP: GET /fwo/{code}/warnings/{code}.warnings.json for the
    // state code in any case (letters only); the coordinates only go into the log lines.
    std::optional<Models::Services::WeatherAlert::Bom::BomAlertsResponse>
    GetBomAlertsAsync(const QString& latitude, const QString& longitude, const QString& stateCode,
                      const Platform::CancellationToken& cancellationToken = {}) const;

    // Meteoalarm, NWS and GDACS for one point at the same time, their raw answers side by side
    // (not merged, not chosen by region). Blocks until all three have ended; never throws.
    CombinedAlertsResponse GetCombinedAlertsAsync(const QString& latitude, const QString& longitude,
                                                  const Platform::CancellationToken& cancellationToken = {}) const;

private:
    // The scheme and host of a service from the endpoint settings, without a trailing "/".
    QString BaseUrl(Platform::ServiceId service) const { return _endpoints.BaseUrl(service); }

    template <class TContract>
    std::optional<TContract> FetchJsonStream(const WeatherAlertRequest& request,
                                             const Platform::ProviderLogTexts& texts,
                                             const Platform::CancellationToken& token) const
    {
        return WeatherAlertFrame::FetchJsonStream<TContract>(*_http, *_logger, request, texts, token);
    }

    template <class TContract>
    std::optional<TContract> FetchJsonText(const WeatherAlertRequest& request,
                                           const WeatherAlertTextFrameTexts& texts,
                                           const Platform::CancellationToken& token) const
    {
        return WeatherAlertFrame::FetchJsonText<TContract>(*_http, *_logger, request, texts, token);
    }

    const std::shared_ptr<Platform::HttpClient> _http;
    const std::shared_ptr<Platform::ILogger> _logger;

    const Platform::ServiceEndpoints _endpoints;
};

} // namespace Corvanel::Weather::Services
