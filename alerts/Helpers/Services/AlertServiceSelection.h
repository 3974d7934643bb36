// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Helpers/Services/WeatherRegion.h"

#include <QString>

#include <vector>

namespace Corvanel::Weather::Helpers::Services {

// The services one combined query asks for a coordinate. GDACS and EMSC (within EmscRadiusKm)
// are asked everywhere; at most one regional service joins them, and DWD beside Meteoalarm in
// Germany.
struct AlertServiceSelection
{
    static constexpr int EmscRadiusKm = 500;

    WeatherRegion Region = WeatherRegion::Other;
    bool Nws = false;
    bool Meteoalarm = false;
    bool Dwd = false;
    QString ProvinceCode; // Environment Canada is asked for it when it is not empty
    QString StateCode;    // BOM is asked for it when it is not empty
    // The region's Debug lines, in order; they carry no arguments.
    std::vector<QString> Notes;

    bool EnvironmentCanada() const { return !ProvinceCode.isEmpty(); }
    bool Bom() const { return !StateCode.isEmpty(); }

    // A null code is not given: the code comes from the coordinate's box then. A given code wins,
    // an empty one included (the service is then not asked). Each code counts only in its region.
    static AlertServiceSelection For(double latitude, double longitude, const QString &provinceCode = QString(),
                                     const QString &stateCode = QString());
};

} // namespace Corvanel::Weather::Helpers::Services
