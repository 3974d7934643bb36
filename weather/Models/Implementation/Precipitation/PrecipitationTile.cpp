// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/Precipitation/PrecipitationTile.h"

namespace Corvanel::Weather::Models::Implementation::Precipitation {

// Fills a new tile through its private setters, so each value reaches its field by way of
// NotifyOfChange, with visibility set last.
PrecipitationTile::PrecipitationTile(const QString &header, const QString &value,
                                     const QString &imagePath, bool isVisible)
{
    SetHeader(header);
    SetValue(value);
    SetImagePath(imagePath);
    SetIsVisible(isVisible);
}

} // namespace Corvanel::Weather::Models::Implementation::Precipitation
