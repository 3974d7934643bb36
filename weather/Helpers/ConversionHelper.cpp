// SPDX-License-Identifier: MIT
#include "weather/Helpers/ConversionHelper.h"

#include "weather/Helpers/ArgumentOutOfRangeException.h"

#include "platform/Culture/Culture.h"

#include <cmath>

namespace Corvanel::Weather::Helpers {

namespace {

// Halves go to the even neighbour whatever the floating-point rounding mode is.
double RoundHalfEven(double value)
{
    const double rounded = std::round(value);
    // std::round takes halves away from zero, so exact halves are handled apart: 2.5 is halved to
    // 1.25, rounds to 1 and doubles to 2, while 3.5 gives 1.75, 2 and 4.
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return rounded;
}

QString FormatN0(double value)
{
    return Platform::Culture::Current().Format(value, u"n0");
}

QString FormatN2(double value)
{
    return Platform::Culture::Current().Format(value, u"n2");
}

QString FormatF2(double value)
{
    return Platform::Culture::Current().Format(value, u"F2");
}

QString WithUnit(QString text, bool includeUnit, QStringView unitText)
{
    // The caller's unit text brings its own space where one is wanted: " mm" after a number, but
    // "C" directly after the degree sign.
    if (includeUnit)
        text.append(unitText);
    return text;
}

// An enum can hold a number that none of its names has, so the callers' switches can fall through
// to this. [[noreturn]] lets those functions end here without returning a value.
[[noreturn]] void ThrowUnit(int unit, const char *message)
{
    throw ArgumentOutOfRangeException("unit", unit, message);
}

} // namespace

double ConversionHelper::RoundToOneDecimal(double value)
{
    // Beyond 1e16 a double has no fractional digits left to round.
    if (std::abs(value) >= 1e16)
        return value;
    // Shifts the first decimal into the units place, rounds and shifts back: 0.25 becomes 2.5,
    // then 2, then 0.2, while 0.75 becomes 7.5, then 8, then 0.8.
    return RoundHalfEven(value * 10.0) / 10.0;
}

double ConversionHelper::NormalizeZero(double value)
{
    // A value that shows as 0 is shown as +0, never "-0".
    return RoundHalfEven(value) == 0.0 ? 0.0 : value;
}

double ConversionHelper::FahrenheitToCelsius(double temperature)
{
    // The offset comes off before scaling: 72 °F gives 40 * 5/9 = 22.22, rounded to 22.2.
    return RoundToOneDecimal((temperature - FahrenheitOffset) * FahrenheitToCelsiusRatio);
}

double ConversionHelper::FahrenheitToCelsius(std::optional<double> temperature, double defaultValue)
{
    return temperature ? FahrenheitToCelsius(*temperature) : defaultValue;
}

double ConversionHelper::CelsiusToFahrenheit(double temperature)
{
    return RoundToOneDecimal(temperature * CelsiusToFahrenheitRatio + FahrenheitOffset);
}

double ConversionHelper::CelsiusToFahrenheit(std::optional<double> temperature, double defaultValue)
{
    return temperature ? CelsiusToFahrenheit(*temperature) : defaultValue;
}

double ConversionHelper::ConvertWindSpeed(double speedKmh, std::optional<WindSpeedUnits> unit)
{
    // A missing unit gives the same 0 as a missing speed in the overload below, so callers cannot
    // tell either from calm air.
    if (!unit)
        return 0.0;
    switch (*unit) {
    case WindSpeedUnits::Mph: return speedKmh * KmhToMph;
    case WindSpeedUnits::FtSec: return speedKmh * KmhToFeetPerSecond;
    case WindSpeedUnits::MSec: return speedKmh * KmhToMetersPerSecond;
    case WindSpeedUnits::KmHr: return speedKmh;
    case WindSpeedUnits::Knots: return speedKmh * KmhToKnots;
    }
    return 0.0;
}

double ConversionHelper::ConvertWindSpeed(std::optional<double> speedKmh,
                                          std::optional<WindSpeedUnits> unit)
{
    return speedKmh ? ConvertWindSpeed(*speedKmh, unit) : 0.0;
}

QString ConversionHelper::FormatTemperature(double celsius, std::optional<TemperatureUnits> unit,
                                            bool includeUnit)
{
    if (!unit)
        return QString();
    switch (*unit) {
    case TemperatureUnits::Fahrenheit:
        // Zero is normalised after the conversion, where the sign can arise: -17.8 °C gives -0.04
        // °F, which rounds to -0 and would otherwise reach the formatter with its minus. The
        // conversion also rounds to a tenth first, so for 21.37 °C the formatter receives 70.5,
        // not 70.466; the Celsius branch passes its value without that step.
        return WithUnit(FormatN0(NormalizeZero(CelsiusToFahrenheit(celsius))).append(DegreeSymbol),
                        includeUnit, u"F");
    case TemperatureUnits::Celsius:
        return WithUnit(FormatN0(NormalizeZero(celsius)).append(DegreeSymbol), includeUnit, u"C");
    }
    return QString();
}

QString ConversionHelper::FormatTemperature(std::optional<double> celsius,
                                            std::optional<TemperatureUnits> unit, bool includeUnit)
{
    return celsius ? FormatTemperature(*celsius, unit, includeUnit) : QString();
}

QString ConversionHelper::FormatLength(std::optional<double> millimeters, DistanceUnits unit,
                                       bool includeUnit)
{
    if (!millimeters)
        return QString();
    switch (unit) {
    case DistanceUnits::Imperial:
        return WithUnit(FormatN2(*millimeters * MillimetersToInches), includeUnit, u" in");
    case DistanceUnits::Metric:
        return WithUnit(FormatN2(*millimeters), includeUnit, u" mm");
    }
    ThrowUnit(static_cast<int>(unit), "Invalid distance unit.");
}

// Gives the converted number itself, unrounded, for callers that need no text. The returned
// optional is never empty: a missing length becomes 0 here, where FormatLength gives an empty
// text.
std::optional<double> ConversionHelper::FormatLengthValue(std::optional<double> millimeters,
                                                          DistanceUnits unit)
{
    if (!millimeters)
        return 0.0;
    switch (unit) {
    case DistanceUnits::Imperial: return *millimeters * MillimetersToInches;
    case DistanceUnits::Metric: return *millimeters;
    }
    ThrowUnit(static_cast<int>(unit), "Invalid distance unit.");
}

QString ConversionHelper::FormatPressure(std::optional<double> hectopascals, BarometerUnits unit,
                                         bool includeUnit)
{
    if (!hectopascals)
        return QString();
    // The factors apply to hPa, so that unit passes through unchanged. For 1013.25 hPa the others
    // give about 29.92 inHg and 760.00 mmHg.
    switch (unit) {
    case BarometerUnits::InHg:
        return WithUnit(FormatF2(*hectopascals * HectopascalsToInchesOfMercury), includeUnit, u" inHg");
    case BarometerUnits::MmHg:
        return WithUnit(FormatF2(*hectopascals * HectopascalsToMillimetersOfMercury), includeUnit,
                        u" mmHg");
    case BarometerUnits::HPa:
        return WithUnit(FormatF2(*hectopascals), includeUnit, u" hPa");
    }
    ThrowUnit(static_cast<int>(unit), "Invalid barometer unit.");
}

} // namespace Corvanel::Weather::Helpers
