// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

#include "alerts/Models/Implementation/WeatherAlerts/CoordinateText.h"

#include "platform/Dates/IsoDateTime.h"

#include <QLocale>
#include <QStringList>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {
namespace {

// The culture's numeric date, alone or with its short or long time of day (without a zone
// name). QLocale's short date has a two-digit year, which it reads as 19yy: a four-digit year is
// read instead, as such texts are written.
QStringList CultureDateTimeFormats(const QLocale &locale)
{
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString longTime = locale.timeFormat(QLocale::LongFormat);
    longTime.remove(QLatin1String(" t"));
    return {date + u' ' + locale.timeFormat(QLocale::ShortFormat), date + u' ' + longTime.trimmed(), date};
}

} // namespace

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
    const QString text = dateTimeString.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The ISO forms, also with a blank in place of the "T".
    QString isoText = text;
    if (isoText.size() > 10 && isoText[10] == u' ')
        isoText[10] = u'T';
    if (const auto iso = Platform::IsoDateTime::Parse(isoText)) {
        if (iso->OffsetSeconds)
            return AlertDateTime::Local(iso->ToDateTime());
        return AlertDateTime::Unspecified(iso->Date, iso->Time);
    }
    // The current culture's own forms, as written.
    const QLocale locale;
    for (const QString &format : CultureDateTimeFormats(locale)) {
        const QDateTime parsed = locale.toDateTime(text, format);
        if (parsed.isValid())
            return AlertDateTime::Unspecified(parsed.date(), parsed.time());
    }
    return std::nullopt;
}

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts
