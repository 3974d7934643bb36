// SPDX-License-Identifier: MIT
#include "weather/Models/Implementation/AirQuality/AirQualityPoint.h"

#include "weather/Models/Helpers/AqiValueHelper.h"
#include "weather/Models/Services/OpenMeteo/CurrentAirQuality/AirQualityModel.h"

namespace Corvanel::Weather::Models::Implementation::AirQuality {

// Turns a current air-quality answer into a gadget value and derives the index's two texts from
// it. The constructor and writes from QML both set the index through SetUsAqi, so the number and
// its texts change together. A null answer returns before that lookup, while an answer lacking
// only the index still goes through it.
AirQualityPoint::AirQualityPoint(const Services::OpenMeteo::CurrentAirQuality::AirQualityModel *data)
{
    if (data == nullptr)
        return;
    SetTime(data->Time);
    SetInterval(data->Interval);
    SetUsAqi(data->UsAqi);
    SetPm10(data->Pm10);
    SetCarbonMonoxide(data->CarbonMonoxide);
    SetPm25(data->Pm2_5);
    SetNitrogenDioxide(data->NitrogenDioxide);
    SetSulphurDioxide(data->SulphurDioxide);
    SetOzone(data->Ozone);
}

void AirQualityPoint::SetUsAqi(OptionalInt value)
{
    _usAqi = value;
    _usAqiValue = Helpers::AqiValueHelper::GetAqiValueDescription(value);
    _usAqiDetails = Helpers::AqiValueHelper::GetAqiValueDetails(value);
}

QVariant AirQualityPoint::qmlGetUsAqi() const
{
    return Extensions::MVVM::V2::QmlFacade<OptionalInt>::ToQml(_usAqi);
}

void AirQualityPoint::qmlSetUsAqi(const QVariant &value)
{
    // Writing _usAqi directly would leave the previous texts in place.
    SetUsAqi(Extensions::MVVM::V2::QmlFacade<OptionalInt>::FromQml(value));
}

} // namespace Corvanel::Weather::Models::Implementation::AirQuality
