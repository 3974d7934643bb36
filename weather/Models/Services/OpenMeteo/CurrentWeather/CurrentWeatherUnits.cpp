// SPDX-License-Identifier: MIT
#include "weather/Models/Services/OpenMeteo/CurrentWeather/CurrentWeatherUnits.h"

#include <QStringList>

#include <array>

namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather {

// Implements a value made of sixteen unit texts: construction, equality, hashing and a readable
// dump. The constructor moves each text into its member, and the other operations then walk the
// tuple from Members, so its order decides which texts are compared, how they feed the hash and
// which name each one gets. Equality and hash both look at the null state of a text, which keeps
// them consistent with each other.
CurrentWeatherUnits::CurrentWeatherUnits(QString time, QString interval, QString temperature,
                                         QString relativeHumidity, QString apparentTemperature,
                                         QString precipitation, QString rain, QString showers,
                                         QString snowfall, QString weatherCode, QString cloudCover,
                                         QString pressureMsl, QString surfacePressure,
                                         QString windSpeed, QString windDirection, QString windGust)
    : _time(std::move(time))
    , _interval(std::move(interval))
    , _temperature(std::move(temperature))
    , _relativeHumidity(std::move(relativeHumidity))
    , _apparentTemperature(std::move(apparentTemperature))
    , _precipitation(std::move(precipitation))
    , _rain(std::move(rain))
    , _showers(std::move(showers))
    , _snowfall(std::move(snowfall))
    , _weatherCode(std::move(weatherCode))
    , _cloudCover(std::move(cloudCover))
    , _pressureMsl(std::move(pressureMsl))
    , _surfacePressure(std::move(surfacePressure))
    , _windSpeed(std::move(windSpeed))
    , _windDirection(std::move(windDirection))
    , _windGust(std::move(windGust))
{
}

namespace {

// The null states are compared first because QString's == treats null and empty as equal: null
// against "" gives false here, null against null gives true.
bool SameText(const QString &left, const QString &right)
{
    return left.isNull() == right.isNull() && left == right;
}

} // namespace

bool operator==(const CurrentWeatherUnits &left, const CurrentWeatherUnits &right)
{
    // The nested apply calls unpack both tuples into packs of equal length; the fold compares them
    // pair by pair and stops at the first difference.
    return std::apply(
        [&right](const auto &...l) {
            return std::apply([&](const auto &...r) { return (SameText(l, r) && ...); },
                              right.Members());
        },
        left.Members());
}

size_t CurrentWeatherUnits::Hash(size_t seed) const noexcept
{
    return std::apply(
        [seed](const auto &...member) {
            // Each step passes the hash so far as the next seed, so a text counts together with
            // its position. The null flag is mixed in because the text alone does not separate
            // null from empty.
            size_t hash = seed;
            ((hash = qHashMulti(hash, member.isNull(), member)), ...);
            return hash;
        },
        Members());
}

QString CurrentWeatherUnits::ToString() const
{
    // Must keep the order and number of the entries in Members, since names and values are paired
    // by position only.
    static constexpr std::array<const char *, 16> Names{
        "Time", "Interval", "Temperature", "RelativeHumidity", "ApparentTemperature",
        "Precipitation", "Rain", "Showers", "Snowfall", "WeatherCode", "CloudCover",
        "PressureMsl", "SurfacePressure", "WindSpeed", "WindDirection", "WindGust"};
    // A null text adds nothing after the equals sign, so the dump shows null and empty alike.
    QStringList parts;
    std::size_t index = 0;
    // The comma fold runs from left to right, so index goes from 0 for Time to 15 for WindGust.
    std::apply(
        [&](const auto &...member) {
            ((parts << QString::fromLatin1(Names[index++]) + QStringLiteral(" = ") + member), ...);
        },
        Members());
    return QStringLiteral("CurrentWeatherUnits { ") + parts.join(QStringLiteral(", "))
           + QStringLiteral(" }");
}

} // namespace Corvanel::Weather::Models::Services::OpenMeteo::CurrentWeather
