// SPDX-License-Identifier: MIT
#include "app/Converters/WeatherStatusConverter.h"

#include "app/Converters/ValueCast.h"
#include "app/Helpers/ImageHelper.h"
#include "weather/Models/Implementation/Base/BaseForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/DetailedForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QImage>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace Corvanel::Weather::Converters {

namespace {

using Models::Implementation::Base::BaseForecastPoint;
namespace Forecast = Models::Implementation::WeatherForecast;

// Picks the built-in image for a forecast record. Convert gets the record out of the variant,
// ImageName looks its weather code up in the table of these rows, and CachedImage loads the named
// picture or returns the one already held. The cache is shared by all calls and guarded by a
// mutex.
struct CodeImage
{
    // The key of a binary search, so a new row must go in at its sorted place or lookups may miss
    // it and other rows.
    int Code;
    const char *Day;
    const char *Night; // the same as Day outside the four sky codes
};

// Sorted by code.
constexpr CodeImage CodeImages[] = {
    {0, "01_sunny_color", "02_moon_stars_color"},
    {1, "35_partly_cloudy_daytime_color", "36_partly_cloudy_night_color"},
    {2, "35_partly_cloudy_daytime_color", "36_partly_cloudy_night_color"},
    {3, "04_sun_cloudy_color", "05_moon_cloudy_color"},
    {30, "38_blowing_sand_color", "38_blowing_sand_color"},
    {31, "39_sandstorm_color", "39_sandstorm_color"},
    {32, "39_sandstorm_color", "39_sandstorm_color"},
    {33, "39_sandstorm_color", "39_sandstorm_color"},
    {34, "39_sandstorm_color", "39_sandstorm_color"},
    {35, "39_sandstorm_color", "39_sandstorm_color"},
    {45, "43_light_fog_color", "43_light_fog_color"},
    {48, "15_fog_color", "15_fog_color"},
    {51, "45_drizzle_color", "45_drizzle_color"},
    {53, "45_drizzle_color", "45_drizzle_color"},
    {55, "45_drizzle_color", "45_drizzle_color"},
    {56, "44_freezing_rain_color", "44_freezing_rain_color"},
    {57, "44_freezing_rain_color", "44_freezing_rain_color"},
    {61, "09_light_rain_color", "09_light_rain_color"},
    {63, "10_moderate_rain_color", "10_moderate_rain_color"},
    {65, "11_heavy_rain_color", "11_heavy_rain_color"},
    {66, "44_freezing_rain_color", "44_freezing_rain_color"},
    {67, "44_freezing_rain_color", "44_freezing_rain_color"},
    {71, "17_light_snow_color", "17_light_snow_color"},
    {73, "18_moderate_snow_color", "18_moderate_snow_color"},
    {75, "19_heavy_snow_color", "19_heavy_snow_color"},
    {77, "17_light_snow_color", "17_light_snow_color"},
    {80, "09_light_rain_color", "09_light_rain_color"},
    {81, "10_moderate_rain_color", "10_moderate_rain_color"},
    {82, "13_heavy_rainstorm_color", "13_heavy_rainstorm_color"},
    {85, "18_moderate_snow_color", "18_moderate_snow_color"},
    {86, "21_heavy_snowstorm_color", "21_heavy_snowstorm_color"},
    {95, "14_thunderstorm_color", "14_thunderstorm_color"},
    {96, "16_hail_color", "16_hail_color"},
    {99, "16_hail_color", "16_hail_color"},
};

// Tries several types because a shared pointer matches only by its exact type: one to an
// HourlyForecastPoint fails the base test. A plain QObject pointer to a derived record already
// passes the first test through qobject_cast. The result is borrowed, so the object must be kept
// alive by the variant or its owner while it is used.
const BaseForecastPoint *RecordOf(const QVariant &value)
{
    if (const auto *base = ValueCast::ObjectAs<BaseForecastPoint>(value))
        return base;
    if (const auto *hourly = ValueCast::ObjectAs<Forecast::HourlyForecastPoint>(value))
        return hourly;
    if (const auto *daily = ValueCast::ObjectAs<Forecast::DailyForecastPoint>(value))
        return daily;
    return ValueCast::ObjectAs<Forecast::DetailedForecastPoint>(value);
}

// Returns a pointer shared with the cache, so the image stays valid for the caller.
std::shared_ptr<const QImage> CachedImage(const QString &name)
{
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<const QImage>> bitmapCache;
    {
        std::lock_guard lock(mutex);
        if (const auto found = bitmapCache.find(name); found != bitmapCache.end())
            return found->second;
    }
    // Loaded with the mutex released, so a slow decode does not hold up lookups of other images.
    // If loading throws, nothing is stored and the next call tries again.
    auto image = Helpers::ImageHelper::LoadFromResource(
        QStringLiteral("avares://Corvanel.Weather/Resources/Weather_images/") + name +
        QStringLiteral(".png"));
    std::lock_guard lock(mutex);
    // Another thread may have stored this name in the meantime; try_emplace then keeps that entry
    // and returns it.
    return bitmapCache.try_emplace(name, std::move(image)).first->second;
}

} // namespace

QString WeatherStatusConverter::ImageName(std::optional<int> weatherCode, bool isDayTime)
{
    if (weatherCode) {
        // The search gives the first row whose code is not below the wanted one, which can be a
        // different code, hence the equality test below. Code 50 lands on the row for 51 and gets
        // the default name; code 100 lands past the end.
        const auto found =
            std::lower_bound(std::begin(CodeImages), std::end(CodeImages), *weatherCode,
                             [](const CodeImage &entry, int code) { return entry.Code < code; });
        if (found != std::end(CodeImages) && found->Code == *weatherCode)
            return QString::fromLatin1(isDayTime ? found->Day : found->Night);
    }
    return QStringLiteral("28_NA_color");
}

ConverterResult WeatherStatusConverter::Convert(const QVariant &value)
{
    // An empty shared pointer does not count as null here; it goes on to RecordOf, yields no
    // record and gives an invalid cast.
    if (!value.isValid() || value.isNull())
        return ConverterResult::Unset();
    const BaseForecastPoint *record = RecordOf(value);
    if (record == nullptr)
        return ConverterResult::InvalidCast();
    // Every name of the table is a built-in image, so loading is not guarded.
    const auto image = CachedImage(ImageName(record->WeatherCode(), record->IsDayTime()));
    return QVariant::fromValue(*image);
}

} // namespace Corvanel::Weather::Converters
