// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/RecordProperty.h"

#include "foundation/Models/ModelBase.h"

#include <QString>

namespace Corvanel::Weather::Models::Services::OpenStreetMap::Response {
struct OpenStreetMapResultResponse;
}
namespace Corvanel::Weather::Models::Services::Geocodio::Response {
struct GeocodioResultResponse;
}

namespace Corvanel::Weather::Models::Implementation::Geocoding {

// One place: a search hit, a saved location or the current location. Coordinates are texts,
// used in requests and in the key unchanged. The mappings of the search hits end with UpdateKey.
class AddressLocationModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    // Base64 of "<Latitude>,<Longitude>"; set by the mappings, not by later coordinate changes.
    WEATHER_RECORD_PROPERTY(QString, Key, QStringLiteral(""))
    WEATHER_RECORD_PROPERTY(QString, City)
    WEATHER_RECORD_PROPERTY(QString, County)
    WEATHER_RECORD_PROPERTY(QString, State)
    WEATHER_RECORD_PROPERTY(QString, Zip)
    WEATHER_RECORD_PROPERTY(QString, Country)
    WEATHER_RECORD_PROPERTY(QString, Latitude)  // decimal degrees
    WEATHER_RECORD_PROPERTY(QString, Longitude) // decimal degrees
    TAVELO_PROPERTY(bool, IsSelected, false)    // notifies: lists bind to it

public:
    AddressLocationModel() = default;
    // An address-search hit: coordinates "0" when absent, the city the first present of city,
    // town and village.
    explicit AddressLocationModel(const Services::OpenStreetMap::Response::OpenStreetMapResultResponse &hit);
    // A geocoding result; none gives a location without data (Key empty).
    explicit AddressLocationModel(const Services::Geocodio::Response::GeocodioResultResponse *result);

    // The key of a place: standard Base64 of the UTF-8 text latitude + "," + longitude, an
    // absent part counting as empty.
    static QString ComputeKey(const QString &latitude, const QString &longitude);

protected:
    // Sets Key from the current coordinates; the last step of every mapping.
    void UpdateKey() { SetKey(ComputeKey(Latitude(), Longitude())); }
};

} // namespace Corvanel::Weather::Models::Implementation::Geocoding
