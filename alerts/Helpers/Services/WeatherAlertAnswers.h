// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"

#include <QString>

#include <memory>
#include <optional>

namespace Corvanel::Weather::Helpers::Services {

// The answer slots of one combined query, one per service in merge order; a slot stays null
// when its service was not asked, failed or answered nothing usable. Each query writes only its
// own slot, and the slots are read once every query has ended.
struct WeatherAlertAnswers
{
    std::shared_ptr<Models::Services::WeatherAlert::Meteoalarm::MeteoalarmResponse> Meteoalarm;
    std::shared_ptr<Models::Services::WeatherAlert::Nws::NwsAlertsResponse> Nws;
    std::shared_ptr<Models::Services::WeatherAlert::Gdacs::GdacsResponse> Gdacs;
    std::shared_ptr<Models::Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse> EnvironmentCanada;
    std::shared_ptr<Models::Services::WeatherAlert::Bom::BomAlertsResponse> Bom;
    std::shared_ptr<Models::Services::WeatherAlert::Emsc::EmscResponse> Emsc;
    std::shared_ptr<Models::Services::WeatherAlert::Dwd::DwdAlertsResponse> Dwd;

    bool AllAbsent() const
    {
        return !Meteoalarm && !Nws && !Gdacs && !EnvironmentCanada && !Bom && !Emsc && !Dwd;
    }

    // The merged record over the caller's coordinate texts, or none when every slot is null. An
    // answer without entries still makes a record (perhaps without alerts).
    std::optional<Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation>
    Merge(const QString &latitude, const QString &longitude) const
    {
        if (AllAbsent())
            return std::nullopt;
        return Models::Implementation::WeatherAlerts::CombinedWeatherAlertInformation(
            Meteoalarm.get(), Nws.get(), Gdacs.get(), EnvironmentCanada.get(), Bom.get(), Emsc.get(), Dwd.get(),
            latitude, longitude);
    }
};

} // namespace Corvanel::Weather::Helpers::Services
