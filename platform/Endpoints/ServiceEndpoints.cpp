// SPDX-License-Identifier: MIT
#include "platform/Endpoints/ServiceEndpoints.h"

#include "platform/Files/BoundedFileReader.h"
#include "platform/Logging/ILogger.h"
#include "platform/Logging/NullLogger.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

namespace Corvanel::Platform {
namespace {

// Keeps one endpoint per service plus the User-Agent contact, starting from a built-in table and
// letting a JSON file override single entries. The constructor fills every slot from the table.
// Load starts from such a set, reads the file with a size bound, and passes each member through
// ReadEntry and the plain-http check before Set stores it. A problem with the whole file returns
// the defaults, and a problem with one member leaves just that default in place. The numeric value
// of a ServiceId is the index into both the table and the endpoint array.
struct Entry {
    ServiceId Id;
    const char *Key;
    const char *Scheme;
    const char *Host;
};

// The real public hosts. The Bureau of Meteorology's warning feed is served over plain HTTP.
constexpr Entry Entries[ServiceIdCount] = {
    {ServiceId::Forecast, "forecast", "https", "api.open-meteo.com"},
    {ServiceId::Archive, "archive", "https", "archive-api.open-meteo.com"},
    {ServiceId::AirQuality, "airQuality", "https", "air-quality-api.open-meteo.com"},
    {ServiceId::AddressSearch, "addressSearch", "https", "nominatim.openstreetmap.org"},
    {ServiceId::SunMoon, "sunMoon", "https", "api.sunrisesunset.io"},
    {ServiceId::Pollen, "pollen", "https", "api.atmospore.com"},
    {ServiceId::Geocoding, "geocoding", "https", "api.geocod.io"},
    {ServiceId::Astronomy, "astronomy", "https", "api.ipgeolocation.io"},
    {ServiceId::Meteoalarm, "meteoalarm", "https", "api.meteoalarm.org"},
    {ServiceId::Nws, "nws", "https", "api.weather.gov"},
    {ServiceId::Gdacs, "gdacs", "https", "www.gdacs.org"},
    {ServiceId::EnvironmentCanada, "environmentCanada", "https", "weather.gc.ca"},
    {ServiceId::Bom, "bom", "http", "www.bom.gov.au"},
    {ServiceId::Emsc, "emsc", "https", "www.seismicportal.eu"},
    {ServiceId::Dwd, "dwd", "https", "www.dwd.de"},
};

// Takes either a URL string or an object with "scheme", "host" and "port". Both ways end in
// IsValid and give the scheme in lower case, which Load's http check relies on.
std::optional<ServiceEndpoint> ReadEntry(const QJsonValue &value) {
    if (value.isString())
        return ServiceEndpoint::FromUrl(value.toString());
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    ServiceEndpoint endpoint;
    endpoint.Scheme = object.value(QLatin1String("scheme")).toString(QStringLiteral("https")).toLower();
    // A missing host or one that is not a string becomes empty, and IsValid then refuses the
    // entry.
    endpoint.Host = object.value(QLatin1String("host")).toString();
    const QJsonValue port = object.value(QLatin1String("port"));
    // A null port counts as an absent one, leaving the port to the scheme.
    if (!port.isUndefined() && !port.isNull()) {
        // JSON numbers are doubles, so a fraction has to be refused here: 8080.5 cast to int is
        // 8080, which differs. Without the test the fraction would go unnoticed.
        if (!port.isDouble() || port.toDouble() != static_cast<int>(port.toDouble()))
            return std::nullopt;
        endpoint.Port = port.toInt();
    }
    if (!endpoint.IsValid())
        return std::nullopt;
    return endpoint;
}

// Plain http carries the services' keys (in headers and addresses) in clear, so a settings file
// may use it only for a service on this machine, such as a local fake.
bool IsLoopbackHost(const QString &host) {
    // Host keeps the brackets of an IPv6 literal, hence "[::1]". Its case is kept as written too,
    // so "LocalHost" needs the case-insensitive comparison.
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("[::1]") ||
           host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

} // namespace

ServiceEndpoints::ServiceEndpoints() : userAgentContact_(DefaultUserAgentContact()) {
    // The slot is chosen by the row's Id, but Default finds the row by position. The rows must
    // therefore stay in the order of ServiceId, or a service would get another one's host.
    for (const auto &entry : Entries)
        endpoints_[static_cast<std::size_t>(entry.Id)] = Default(entry.Id);
}

QString ServiceEndpoints::DefaultUserAgentContact() {
    // A reserved domain: whoever runs the program is expected to set a real address.
    return QStringLiteral("weather-alerts@example.invalid");
}

bool ServiceEndpoints::IsValidUserAgentContact(const QString &contact) {
    // The controls (C0 with tab, DEL, C1) and the Unicode line and paragraph separators, which
    // some peers and logs treat as line breaks.
    return std::none_of(contact.begin(), contact.end(), [](QChar c) {
        // The two separators have Unicode categories of their own, so the control category alone
        // would let them through.
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

void ServiceEndpoints::SetUserAgentContact(const QString &contact) {
    if (!IsValidUserAgentContact(contact))
        throw std::invalid_argument("the User-Agent contact contains a control character");
    userAgentContact_ = contact;
}

ServiceEndpoint ServiceEndpoints::Default(ServiceId id) {
    const auto &entry = Entries[static_cast<std::size_t>(id)];
    return {QString::fromLatin1(entry.Scheme), QString::fromLatin1(entry.Host), std::nullopt};
}

QString ServiceEndpoints::Key(ServiceId id) {
    return QString::fromLatin1(Entries[static_cast<std::size_t>(id)].Key);
}

// The reference points into this object's array: a later Set for the same service changes what it
// shows, and it must not outlive the object.
const ServiceEndpoint &ServiceEndpoints::Get(ServiceId id) const {
    return endpoints_[static_cast<std::size_t>(id)];
}

// Stores the endpoint unchecked. Validity and the loopback rule for http are applied in Load, so a
// caller that sets an endpoint directly is bound by neither.
void ServiceEndpoints::Set(ServiceId id, ServiceEndpoint endpoint) {
    endpoints_[static_cast<std::size_t>(id)] = std::move(endpoint);
}

ServiceEndpoints ServiceEndpoints::Load(const QString &endpointsJsonPath, const std::shared_ptr<ILogger> &logger) {
    const auto log = NullLogger::OrNull(logger);
    ServiceEndpoints endpoints;
    const BoundedFileContent content = ReadBoundedFile(endpointsJsonPath, MaxFileBytes);
    // Tested before IsRead because a missing file is the normal case and stays silent, while other
    // read failures are logged.
    if (content.State == BoundedFileContent::Outcome::Missing)
        return endpoints;
    if (!content.IsRead()) {
        log->LogWarning(QStringLiteral("Could not read the endpoints file {Path}; using the default hosts"),
                        endpointsJsonPath);
        return endpoints;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content.Bytes, &error);
    // An array at the top level parses without error, so the object test is needed as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        log->LogWarning(QStringLiteral("The endpoints file {Path} is not a JSON object; using the default hosts"),
                        endpointsJsonPath);
        return endpoints;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The contact shares the object with the services, so it is picked out before the table
        // lookup, which would report it as an unknown service.
        if (it.key() == UserAgentContactKey()) {
            // SetUserAgentContact throws on a bad text. Checking first turns that into a warning,
            // and the rest of the file is still read.
            if (it.value().isString() && IsValidUserAgentContact(it.value().toString()))
                endpoints.SetUserAgentContact(it.value().toString());
            else
                log->LogWarning(QStringLiteral("The endpoints file has an invalid {Setting}; the default stays"),
                                it.key());
            continue;
        }
        // Keys must match exactly, including case: "airquality" does not find "airQuality" and is
        // reported as unknown.
        const auto entry = std::find_if(std::begin(Entries), std::end(Entries),
                                        [&](const Entry &e) { return it.key() == QLatin1String(e.Key); });
        if (entry == std::end(Entries)) {
            log->LogWarning(QStringLiteral("The endpoints file names an unknown service {Service}; ignored"), it.key());
            continue;
        }
        const auto endpoint = ReadEntry(it.value());
        if (!endpoint) {
            log->LogWarning(QStringLiteral("The endpoints file has an invalid entry for {Service}; the default host stays"),
                            it.key());
            continue;
        }
        // Applies to overrides only, as the defaults don't pass through here. Even the built-in
        // http host of "bom" is refused when the file names it, which leaves that same default in
        // place.
        if (endpoint->Scheme == QLatin1String("http") && !IsLoopbackHost(endpoint->Host)) {
            log->LogWarning(QStringLiteral("The endpoints file points {Service} at plain http on a host that is not "
                                           "this machine; the default host stays"),
                            it.key());
            continue;
        }
        // Each accepted entry takes effect at once, so a bad entry later in the file does not undo
        // it.
        endpoints.Set(entry->Id, *endpoint);
    }
    return endpoints;
}

} // namespace Corvanel::Platform
