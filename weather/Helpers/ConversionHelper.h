// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/Units.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Corvanel::Weather::Helpers {

// Converts the forecast service's metric values (°C, km/h, mm, hPa) into the user's display
// units and formats them with the process's current culture. Stateless; any thread.
class ConversionHelper
{
public:
    using TemperatureUnits = Models::Implementation::TemperatureUnits;
    using WindSpeedUnits = Models::Implementation::WindSpeedUnits;
    using DistanceUnits = Models::Implementation::DistanceUnits;
    using BarometerUnits = Models::Implementation::BarometerUnits;

    static constexpr double CelsiusToFahrenheitRatio = 1.8;
    static constexpr double FahrenheitOffset = 32.0;
    static constexpr double FahrenheitToCelsiusRatio = 0.5555555555555556; // 5/9
    static constexpr QStringView DegreeSymbol = u"\u00B0";
    static constexpr double KmhToMph = 0.621371;
    static constexpr double KmhToFeetPerSecond = 0.911344;
    static constexpr double KmhToMetersPerSecond = 0.277778;
    static constexpr double KmhToKnots = 0.539957;
    static constexpr double MillimetersToInches = 0.0393701;
    static constexpr double HectopascalsToInchesOfMercury = 0.02952998057228;
    static constexpr double HectopascalsToMillimetersOfMercury = 0.7500637554192;

    // Both conversions round to one decimal, halves to even.
    static double FahrenheitToCelsius(double temperature);
    static double FahrenheitToCelsius(std::optional<double> temperature, double defaultValue = 0.0);
    static double CelsiusToFahrenheit(double temperature);
    static double CelsiusToFahrenheit(std::optional<double> temperature, double defaultValue = 0.0);

    // Unrounded; no unit or an unknown one gives 0.
    static double ConvertWindSpeed(double speedKmh, std::optional<WindSpeedUnits> unit);
    static double ConvertWindSpeed(std::optional<double> speedKmh, std::optional<WindSpeedUnits> unit);

    // Whole degrees ("22°", "22°C"); no unit or an unknown one gives the empty text.
    static QString FormatTemperature(double celsius, std::optional<TemperatureUnits> unit,
                                     bool includeUnit = false);
    static QString FormatTemperature(std::optional<double> celsius,
                                     std::optional<TemperatureUnits> unit, bool includeUnit = false);

    // Two decimals with group separators; throws ArgumentOutOfRangeException for an unknown unit
    // (but only when there is a value).
    static QString FormatLength(std::optional<double> millimeters, DistanceUnits unit,
                                bool includeUnit = false);
    // No value gives 0; throws ArgumentOutOfRangeException for an unknown unit.
    static std::optional<double> FormatLengthValue(std::optional<double> millimeters,
                                                   DistanceUnits unit);

    // Two decimals without group separators; throws ArgumentOutOfRangeException for an unknown
    // unit (but only when there is a value).
    static QString FormatPressure(std::optional<double> hectopascals, BarometerUnits unit,
                                  bool includeUnit = false);

    ConversionHelper() = delete;

private:
    static double RoundToOneDecimal(double value);
    static double NormalizeZero(double value);
};

} // namespace Corvanel::Weather::Helpers
