// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

#include "alerts/Models/Implementation/WeatherAlerts/CoordinateText.h"

#include "platform/Dates/IsoDateTime.h"

#include <QLocale>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {

CombinedWeatherAlertInformation::CombinedWeatherAlertInformation(
    const Services::WeatherAlert::Meteoalarm::MeteoalarmResponse *meteoalarmData,
    const Services::WeatherAlert::Nws::NwsAlertsResponse *nwsData,
    const Services::WeatherAlert::Gdacs::GdacsResponse *gdacsData,
    const Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse *environmentCanadaData,
    const Services::WeatherAlert::Bom::BomAlertsResponse *bomData,
    const Services::WeatherAlert::Emsc::EmscResponse *emscData,
    const Services::WeatherAlert::Dwd::DwdAlertsResponse *dwdData, const QString &latitude,
    const QString &longitude)
    : Latitude(ParseCoordinate(latitude))
    , Longitude(ParseCoordinate(longitude))
    , LastUpdated(AlertDateTime::Utc(QDateTime::currentDateTimeUtc()))
{
    // The order callers see in Alerts and DataSources; Meteoalarm first, so RegionCode can only
    // come from it.
    MapMeteoalarm(meteoalarmData);
    MapNws(nwsData);
    MapGdacs(gdacsData);
    MapEnvironmentCanada(environmentCanadaData);
    MapBom(bomData);
    MapEmsc(emscData);
    MapDwd(dwdData);
}

void CombinedWeatherAlertInformation::ListSource(const QString &source)
{
    if (!DataSources.contains(source))
        DataSources.append(source);
}

void CombinedWeatherAlertInformation::AddAlert(const QString &source, WeatherAlertItem item)
{
    item.Source = source;
    Alerts.push_back(std::move(item));
}

std::optional<AlertDateTime> CombinedWeatherAlertInformation::ParseDateTime(const QString &dateTimeString)
{
    QString text = dateTimeString.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The ISO forms, also with a blank in place of the "T".
    if (text.size() > 10 && text[10] == u' ')
        text[10] = u'T';
    if (const auto iso = Platform::IsoDateTime::Parse(text)) {
        if (iso->OffsetSeconds)
            return AlertDateTime::Local(iso->ToDateTime());
        return AlertDateTime::Unspecified(iso->Date, iso->Time);
    }
    // The current culture's own date-and-time forms, as written.
    const QLocale locale;
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDateTime parsed = locale.toDateTime(dateTimeString.trimmed(), format);
        if (parsed.isValid())
            return AlertDateTime::Unspecified(parsed.date(), parsed.time());
    }
    return std::nullopt;
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
