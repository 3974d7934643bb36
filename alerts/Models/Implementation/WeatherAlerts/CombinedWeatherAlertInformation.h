// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Implementation/WeatherAlerts/AlertDateTime.h"
#include "alerts/Models/Implementation/WeatherAlerts/WeatherAlertItem.h"

#include <QString>
#include <QStringList>

#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// The root records of the seven services' answers (each defined with its service's contract).
namespace Corvanel::Weather::Models::Services::WeatherAlert {
namespace Meteoalarm { struct MeteoalarmResponse; }
namespace Nws { struct NwsAlertsResponse; }
namespace Gdacs { struct GdacsResponse; }
namespace EnvironmentCanada { struct EnvironmentCanadaResponse; }
namespace Bom { struct BomAlertsResponse; }
namespace Emsc { struct EmscResponse; }
namespace Dwd { struct DwdAlertsResponse; }
} // namespace Corvanel::Weather::Models::Services::WeatherAlert

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

// The merged alerts of one query for one coordinate: every answering service's items in a fixed
// service order (never sorted, deduplicated or filtered) and the names of those services.
class CombinedWeatherAlertInformation
{
public:
    std::optional<double> Latitude;  // degrees, from the caller's text; none if it did not parse
    std::optional<double> Longitude;
    QString RegionCode;              // the Meteoalarm answer's country, else null
    std::vector<WeatherAlertItem> Alerts;
    QStringList DataSources;         // each service whose answer held entries, once, in merge order
    std::optional<AlertDateTime> LastUpdated; // when the record was built, Utc

    CombinedWeatherAlertInformation() = default;

    // Any answer may be null. The coordinate texts are parsed once, by ParseCoordinate.
    CombinedWeatherAlertInformation(const Services::WeatherAlert::Meteoalarm::MeteoalarmResponse *meteoalarmData,
                                    const Services::WeatherAlert::Nws::NwsAlertsResponse *nwsData,
                                    const Services::WeatherAlert::Gdacs::GdacsResponse *gdacsData,
                                    const Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse *environmentCanadaData,
                                    const Services::WeatherAlert::Bom::BomAlertsResponse *bomData,
                                    const Services::WeatherAlert::Emsc::EmscResponse *emscData,
                                    const Services::WeatherAlert::Dwd::DwdAlertsResponse *dwdData,
                                    const QString &latitude, const QString &longitude);

    // The date-time reading of every mapping: none for a null, blank or unreadable text; an ISO
    // 8601 text with "Z" or an offset ("+hh:mm", "+hhmm", "+hh") is that instant in local time
    // (Local); without one it is kept as written (Unspecified), as is a text in the current
    // culture's numeric date and time forms (12- or 24-hour clock). Never throws.
    static std::optional<AlertDateTime> ParseDateTime(const QString &dateTimeString);

private:
    // One mapping per service, each in its own source file beside this one (Mappings/).
    void MapMeteoalarm(const Services::WeatherAlert::Meteoalarm::MeteoalarmResponse *data);
    void MapNws(const Services::WeatherAlert::Nws::NwsAlertsResponse *data);
    void MapGdacs(const Services::WeatherAlert::Gdacs::GdacsResponse *data);
    void MapEnvironmentCanada(const Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse *data);
    void MapBom(const Services::WeatherAlert::Bom::BomAlertsResponse *data);
    void MapEmsc(const Services::WeatherAlert::Emsc::EmscResponse *data);
    void MapDwd(const Services::WeatherAlert::Dwd::DwdAlertsResponse *data);

protected: // so that tests can drive the shared rule without a service's records
    // The rule all mappings share. An answer without entries adds nothing; otherwise its source
    // is listed once, before and whatever its entries give, so a service whose entries were all
    // skipped still counts as answering. mapEntry(entry, item) fills a fresh item whose Source is
    // already set and returns false to skip the entry; null entries are skipped before it.
    template <class Entries, class MapEntry>
    void MapEntries(const QString &source, const Entries &entries, MapEntry &&mapEntry);

    template <class Entries, class MapEntry>
    void MapEntries(const QString &source, const std::optional<Entries> &entries, MapEntry &&mapEntry)
    {
        if (entries)
            MapEntries(source, *entries, std::forward<MapEntry>(mapEntry));
    }

    // The two steps of MapEntries, for a mapping whose entries are not one plain list.
    void ListSource(const QString &source);
    void AddAlert(const QString &source, WeatherAlertItem item);
};

template <class Entries, class MapEntry>
void CombinedWeatherAlertInformation::MapEntries(const QString &source, const Entries &entries, MapEntry &&mapEntry)
{
    if (std::empty(entries))
        return;
    ListSource(source);
    for (const auto &entry : entries) {
        if constexpr (std::is_constructible_v<bool, decltype(entry)> && !std::is_arithmetic_v<std::remove_cvref_t<decltype(entry)>>) {
            if (!entry)
                continue;
            WeatherAlertItem item;
            item.Source = source;
            if (mapEntry(*entry, item))
                Alerts.push_back(std::move(item));
        } else {
            WeatherAlertItem item;
            item.Source = source;
            if (mapEntry(entry, item))
                Alerts.push_back(std::move(item));
        }
    }
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
