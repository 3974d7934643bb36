// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The name under which each service's items and its entry in DataSources are listed.
namespace Corvanel::Weather::Models::Implementation::WeatherAlerts::AlertSources {

inline const QString Meteoalarm = QStringLiteral("Meteoalarm");
inline const QString Nws = QStringLiteral("NWS");
inline const QString Gdacs = QStringLiteral("GDACS");
inline const QString EnvironmentCanada = QStringLiteral("Environment Canada");
inline const QString Bom = QStringLiteral("BOM Australia");
inline const QString Emsc = QStringLiteral("EMSC");
inline const QString Dwd = QStringLiteral("DWD");
// Items of the second feed shape.
inline const QString Google = QStringLiteral("Google");

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts::AlertSources
