// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"

#include "weather/Models/Helpers/SecurityHelper.h"

namespace Corvanel::Weather::Models::Implementation::Geocoding {

QString AddressLocationModel::ComputeKey(const QString &latitude, const QString &longitude)
{
    // QString's concatenation is never null, so absent parts count as empty.
    return Helpers::SecurityHelper::Base64Encode(latitude + QLatin1Char(',') + longitude);
}

} // namespace Corvanel::Weather::Models::Implementation::Geocoding
