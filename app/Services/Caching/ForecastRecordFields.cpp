// SPDX-License-Identifier: MIT
#include "app/Services/Caching/ForecastRecordFields.h"

namespace Corvanel::Weather::Services::Caching {

namespace {

using Models::Implementation::Base::BaseForecastPoint;
using Models::Implementation::WeatherForecast::DailyForecastPoint;
using Models::Implementation::WeatherForecast::HourlyForecastPoint;
using Extensions::MVVM::V2::ModelBase;

// Appends the fields both forecast records inherit, so that the two cache forms end in the same
// seven fields in the same order. R is the concrete record, while the accessors are taken from its
// base classes, so R must derive from both BaseForecastPoint and ModelBase. The builders call this
// after listing the record's own fields, since push_back puts these at the end.
template <typename R>
void AppendSharedMembers(CacheFields<R> &fields)
{
    fields.push_back(Fields::Text<R>("DateValue", &BaseForecastPoint::DateValue, &BaseForecastPoint::SetDateValue));
    fields.push_back(Fields::WholeNumber<R>("WeatherCode", &BaseForecastPoint::WeatherCode, &BaseForecastPoint::SetWeatherCode));
    fields.push_back(Fields::Text<R>("WeatherCodeValue", &BaseForecastPoint::WeatherCodeValue, &BaseForecastPoint::SetWeatherCodeValue));
    fields.push_back(Fields::Flag<R>("IsDayTime", &BaseForecastPoint::IsDayTime, &BaseForecastPoint::SetIsDayTime));
    fields.push_back(Fields::Flag<R>("IsCurrent", &BaseForecastPoint::IsCurrent, &BaseForecastPoint::SetIsCurrent));
    // Built by hand because it has only a writing half: the empty braces leave the reading half
    // unset. Giving it a reader would let a loaded record share its identifier with the record it
    // was saved from.
    fields.push_back(CacheField<R>{"Identifier",
                                   [](CacheJsonWriter &w, const R &r) { w.Identifier(r.Identifier()); },
                                   {}});
    fields.push_back(Fields::Flag<R>("IsActive", &ModelBase::IsActive, &ModelBase::SetIsActive));
}

// Forms the hourly table by value: 19 own fields plus the 7 shared ones make 26. Each entry ties a
// name to the getter and setter of one property, so a renamed entry changes the cache form and no
// longer matches files saved before.
CacheFields<HourlyForecastPoint> BuildHourlyFields()
{
    using H = HourlyForecastPoint;
    // The date is kept with its time here, unlike in the daily table: points at 01:00 and 02:00 of
    // one day would otherwise come back with equal dates.
    CacheFields<H> f{
        Fields::DateTime<H>("DateObject", &H::DateObject, &H::SetDateObject),
        Fields::Number<H>("Temperature", &H::Temperature, &H::SetTemperature),
        Fields::Number<H>("RelativeHumidity", &H::RelativeHumidity, &H::SetRelativeHumidity),
        Fields::Number<H>("DewPoint", &H::DewPoint, &H::SetDewPoint),
        Fields::Number<H>("ApparentTemperature", &H::ApparentTemperature, &H::SetApparentTemperature),
        Fields::Number<H>("PrecipitationProbability", &H::PrecipitationProbability, &H::SetPrecipitationProbability),
        Fields::Number<H>("Precipitation", &H::Precipitation, &H::SetPrecipitation),
        Fields::Number<H>("Rain", &H::Rain, &H::SetRain),
        Fields::Number<H>("Showers", &H::Showers, &H::SetShowers),
        Fields::Number<H>("Snowfall", &H::Snowfall, &H::SetSnowfall),
        Fields::Number<H>("SnowDepth", &H::SnowDepth, &H::SetSnowDepth),
        Fields::Number<H>("PressureMsl", &H::PressureMsl, &H::SetPressureMsl),
        Fields::Number<H>("SurfacePressure", &H::SurfacePressure, &H::SetSurfacePressure),
        Fields::Number<H>("CloudCover", &H::CloudCover, &H::SetCloudCover),
        Fields::Number<H>("Visibility", &H::Visibility, &H::SetVisibility),
        Fields::Number<H>("WindSpeed", &H::WindSpeed, &H::SetWindSpeed),
        Fields::Number<H>("WindDirection", &H::WindDirection, &H::SetWindDirection),
        Fields::Number<H>("WindGust", &H::WindGust, &H::SetWindGust),
        Fields::Number<H>("UVIndex", &H::UVIndex, &H::SetUVIndex),
    };
    // Must follow the list above, because the shared fields are appended to what the table already
    // holds.
    AppendSharedMembers(f);
    return f;
}

// Forms the daily table in the same way, with 16 own fields and the 7 shared ones, 23 in all.
// DateObject goes through Date, as a daily point stands for a whole day, and Sunrise and Sunset
// are kept as text.
CacheFields<DailyForecastPoint> BuildDailyFields()
{
    using D = DailyForecastPoint;
    CacheFields<D> f{
        Fields::Date<D>("DateObject", &D::DateObject, &D::SetDateObject),
        Fields::Number<D>("HighTemp", &D::HighTemp, &D::SetHighTemp),
        Fields::Number<D>("LowTemp", &D::LowTemp, &D::SetLowTemp),
        Fields::Number<D>("PrecipitationProbability", &D::PrecipitationProbability, &D::SetPrecipitationProbability),
        Fields::Text<D>("Sunrise", &D::Sunrise, &D::SetSunrise),
        Fields::Text<D>("Sunset", &D::Sunset, &D::SetSunset),
        Fields::Number<D>("DaylightDuration", &D::DaylightDuration, &D::SetDaylightDuration),
        Fields::Number<D>("SunshineDuration", &D::SunshineDuration, &D::SetSunshineDuration),
        Fields::Number<D>("RainSum", &D::RainSum, &D::SetRainSum),
        Fields::Number<D>("ShowersSum", &D::ShowersSum, &D::SetShowersSum),
        Fields::Number<D>("SnowfallSum", &D::SnowfallSum, &D::SetSnowfallSum),
        Fields::Number<D>("PrecipitationSum", &D::PrecipitationSum, &D::SetPrecipitationSum),
        Fields::Number<D>("PrecipitationHours", &D::PrecipitationHours, &D::SetPrecipitationHours),
        Fields::Number<D>("WindSpeedMax", &D::WindSpeedMax, &D::SetWindSpeedMax),
        Fields::Number<D>("WindGustMax", &D::WindGustMax, &D::SetWindGustMax),
        Fields::Number<D>("UVIndexMax", &D::UVIndexMax, &D::SetUVIndexMax),
    };
    AppendSharedMembers(f);
    return f;
}

} // namespace

const CacheFields<HourlyForecastPoint> &HourlyForecastPointFields()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The language makes this initialisation happen once even when worker threads arrive together.
    static const CacheFields<HourlyForecastPoint> fields = BuildHourlyFields();
    return fields;
}

const CacheFields<DailyForecastPoint> &DailyForecastPointFields()
{
    // Shared by all later calls in the same way as the hourly table; it is const, so concurrent
    // loads and saves can read it without a lock.
    static const CacheFields<DailyForecastPoint> fields = BuildDailyFields();
    return fields;
}

} // namespace Corvanel::Weather::Services::Caching
