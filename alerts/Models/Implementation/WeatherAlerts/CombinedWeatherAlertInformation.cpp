// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

#include "alerts/Models/Implementation/WeatherAlerts/CoordinateText.h"

#include "platform/Dates/IsoDateTime.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace Corvanel::Weather::Models::Implementation::WeatherAlerts {
namespace {

// The words of a format, without the zone name ("t"), and without the day-half marker ("AP")
// and with every hour as 0-23 when asked for the 24-hour variant. Quoted literals stay.
QString TimeFormat(const QString &format, bool twentyFourHours)
{
    QStringList kept;
    for (const QString &word : format.split(u' ', Qt::SkipEmptyParts)) {
        if (word == u"t" || (twentyFourHours && (word.compare(u"AP", Qt::CaseInsensitive) == 0
                                                  || word.compare(u"A", Qt::CaseInsensitive) == 0)))
            continue;
        kept.append(word);
    }
    QString result = kept.join(u' ');
    if (twentyFourHours) {
        bool quoted = false;
        for (QChar &c : result) {
            if (c == u'\'')
                quoted = !quoted;
            else if (!quoted && c == u'h')
                c = u'H';
        }
    }
    return result;
}

// The culture's numeric date, alone or with its short or long time of day (without a zone
// name), the times also in 24-hour form where the culture writes a 12-hour clock. QLocale's
// short date has a two-digit year, which it reads as 19yy: a four-digit year is read instead, as
// such texts are written.
QStringList CultureDateTimeFormats(const QLocale &locale)
{
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QStringList formats;
    for (const bool twentyFourHours : {false, true}) {
        for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
            const QString format = date + u' ' + TimeFormat(locale.timeFormat(type), twentyFourHours);
            if (!formats.contains(format))
                formats.append(format);
        }
    }
    formats.append(date);
    return formats;
}

// ISO 8601 writes an offset as "+hh:mm", "+hhmm" or "+hh"; the reader takes the first.
QString WithExtendedOffset(QString text)
{
    const qsizetype sign = std::max(text.lastIndexOf(u'+'), text.lastIndexOf(u'-'));
    if (sign <= 10)
        return text;
    const qsizetype digits = text.size() - sign - 1;
    for (qsizetype i = sign + 1; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return text;
    }
    if (digits == 4)
        text.insert(sign + 3, u':');
    else if (digits == 2)
        text.append(QLatin1String(":00"));
    return text;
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
    if (const auto iso = Platform::IsoDateTime::Parse(WithExtendedOffset(isoText))) {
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
