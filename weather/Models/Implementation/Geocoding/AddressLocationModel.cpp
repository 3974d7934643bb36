// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"

#include "weather/Models/Helpers/SecurityHelper.h"
#include "weather/Models/Services/Geocodio/Response/GeocodioResultResponse.h"
#include "weather/Models/Services/OpenStreetMap/Response/OpenStreetMapResultResponse.h"

namespace Corvanel::Weather::Models::Implementation::Geocoding {

// Builds a place from a hit of either of two geocoding services, which name and nest their fields
// differently. Both mappings fill the coordinates first, then whatever address parts exist, and
// finally derive Key from the stored coordinates. ComputeKey sees only those two texts, so hits
// with identical coordinate texts share a key even when their addresses differ.
AddressLocationModel::AddressLocationModel(const Services::OpenStreetMap::Response::OpenStreetMapResultResponse &hit)
{
    SetLatitude(hit.Lat.isNull() ? QStringLiteral("0") : hit.Lat);
    SetLongitude(hit.Lon.isNull() ? QStringLiteral("0") : hit.Lon);
    if (const auto &address = hit.Address) {
        // An empty text counts as present.
        SetCity(!address->City.isNull() ? address->City : !address->Town.isNull() ? address->Town : address->Village);
        SetCounty(address->County);
        SetState(address->State);
        SetZip(address->Postcode);
        SetCountry(address->Country);
    }
    // Must follow the coordinate setters, because they don't refresh Key themselves.
    UpdateKey();
}

AddressLocationModel::AddressLocationModel(const Services::Geocodio::Response::GeocodioResultResponse *result)
{
    if (result == nullptr)
        return;
    if (const auto &location = result->Location) {
        // A present location is copied as it stands; the "0" fallback below covers only a missing
        // one.
        SetLatitude(location->Latitude.Text);
        SetLongitude(location->Longitude.Text);
    } else {
        // With both at "0" the key text is "0,0", which encodes to "MCww".
        SetLatitude(QStringLiteral("0"));
        SetLongitude(QStringLiteral("0"));
    }
    if (const auto &components = result->AddressComponents) {
        SetCity(components->City);
        SetCounty(components->County);
        SetState(components->State);
        SetZip(components->Zip);
        SetCountry(components->Country);
    }
    UpdateKey();
}

QString AddressLocationModel::ComputeKey(const QString &latitude, const QString &longitude)
{
    // QString's concatenation is never null, so absent parts count as empty.
    return Helpers::SecurityHelper::Base64Encode(latitude + QLatin1Char(',') + longitude);
}

} // namespace Corvanel::Weather::Models::Implementation::Geocoding
