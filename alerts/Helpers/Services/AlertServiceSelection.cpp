// SPDX-License-Identifier: MIT
#include "alerts/Helpers/Services/AlertServiceSelection.h"

#include "alerts/Helpers/Services/WeatherRegionHelper.h"

namespace Corvanel::Weather::Helpers::Services {

// Turns a coordinate into the set of regional services to ask. The region picks one switch branch,
// which sets flags or a code and adds its notes in order; BuildCombinedAlertsAsync then logs the
// notes and starts a query for each set flag or non-empty code. Nothing is requested here, and the
// fields of other regions keep their defaults.
AlertServiceSelection AlertServiceSelection::For(double latitude, double longitude, const QString &provinceCode,
                                                 const QString &stateCode)
{
    AlertServiceSelection selection;
    selection.Region = WeatherRegionHelper::DetermineRegion(latitude, longitude);
    switch (selection.Region) {
    case WeatherRegion::UnitedStates:
        selection.Notes.push_back(QStringLiteral("Querying NWS for United States location"));
        selection.Nws = true;
        break;
    case WeatherRegion::Canada:
        selection.Notes.push_back(QStringLiteral("Querying Environment Canada for Canadian location"));
        // Testing isNull, not isEmpty, keeps a given empty code as it is. With a null code,
        // Toronto (43.7, -79.4) misses the boxes up to Quebec, which starts at latitude 45, and
        // gets "on".
        selection.ProvinceCode = provinceCode.isNull()
            ? WeatherRegionHelper::DetermineCanadianProvince(latitude, longitude) : provinceCode;
        break;
    case WeatherRegion::Europe:
        selection.Notes.push_back(QStringLiteral("Querying Meteoalarm for European location"));
        selection.Meteoalarm = true;
        // Berlin (52.5, 13.4) sets both flags; Paris (48.9, 2.4) lies west of the box's 5.9 and
        // sets Meteoalarm alone.
        if (WeatherRegionHelper::IsInGermany(latitude, longitude)) {
            selection.Notes.push_back(QStringLiteral("Querying DWD for German location"));
            selection.Dwd = true;
        }
        break;
    case WeatherRegion::Australia:
        selection.Notes.push_back(QStringLiteral("Querying BOM for Australian location"));
        selection.StateCode = stateCode.isNull()
            ? WeatherRegionHelper::DetermineAustralianState(latitude, longitude) : stateCode;
        break;
    case WeatherRegion::Other:
        selection.Notes.push_back(QStringLiteral("Location outside primary service regions, querying global services only"));
        break;
    }
    return selection;
}

} // namespace Corvanel::Weather::Helpers::Services
