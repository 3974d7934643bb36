// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Endpoints/ServiceEndpoint.h"

#include <QString>

#include <array>
#include <memory>

namespace Corvanel::Platform {

class ILogger;

enum class ServiceId {
    Forecast,          // Open-Meteo forecast
    Archive,           // Open-Meteo archive
    AirQuality,        // Open-Meteo air quality
    AddressSearch,     // OpenStreetMap Nominatim
    SunMoon,           // SunriseSunset
    Pollen,            // Atmospore
    Geocoding,         // Geocodio
    Astronomy,         // IpGeolocation
    Meteoalarm,
    Nws,
    Gdacs,
    EnvironmentCanada,
    Bom,
    Emsc,
    Dwd,
};
inline constexpr int ServiceIdCount = 15;

// The host of every remote service as a setting, defaulting to the real public host. An optional
// settings/endpoints.json beside the preferences overrides them for tests, benchmarks and a local
// fake server:
//   { "forecast": "http://127.0.0.1:8080", "pollen": { "scheme": "http", "host": "127.0.0.1", "port": 8081 } }
// Keys are the JSON names below (Key()). A file that cannot be read as an object (also one that
// is not a regular file or is larger than MaxFileBytes) is logged and ignored as a whole; a bad
// or unknown entry is logged and ignored alone.
// The file's "userAgentContact" text is the contact that the alert services' User-Agent names.
class ServiceEndpoints {
public:
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    ServiceEndpoints(); // every default

    static ServiceEndpoints Defaults() { return {}; }
    // The defaults with the file's overrides; a missing file is no error and logs nothing.
    static ServiceEndpoints Load(const QString &endpointsJsonPath, const std::shared_ptr<ILogger> &logger = {});

    const ServiceEndpoint &Get(ServiceId id) const;
    void Set(ServiceId id, ServiceEndpoint endpoint);
    QString BaseUrl(ServiceId id) const { return Get(id).BaseUrl(); }

    static ServiceEndpoint Default(ServiceId id);
    static QString Key(ServiceId id); // "forecast", "airQuality", "environmentCanada", ...

    // Who runs this program (an e-mail address), as the public alert services ask of a client.
    // It goes into a request header, so a text with a control character (CR, LF, tab, ...) is
    // refused (std::invalid_argument) and the contact stays as it was.
    const QString &UserAgentContact() const { return userAgentContact_; }
    void SetUserAgentContact(const QString &contact);
    static bool IsValidUserAgentContact(const QString &contact);
    static QString DefaultUserAgentContact();
    static QString UserAgentContactKey() { return QStringLiteral("userAgentContact"); }

private:
    std::array<ServiceEndpoint, ServiceIdCount> endpoints_;
    QString userAgentContact_;
};

} // namespace Corvanel::Platform
