// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Extensions/EnumExtensions.h"

#include <QObject>

#include <cstdint>

// Display-unit choices. The preferences file stores these as numbers, so the values are fixed.
// Descriptions are read with EnumExtensions::ToDescription.
namespace Corvanel::Weather::Models::Implementation {

// The meta-object carries the member names, so that layouts read Units.HPa, not 2.
Q_NAMESPACE

enum class TemperatureUnits : std::int32_t { Fahrenheit = 0, Celsius = 1 };
Q_ENUM_NS(TemperatureUnits)
TAVELO_ENUM_DESCRIPTIONS(TemperatureUnits, {TemperatureUnits::Fahrenheit, "\u00B0F"},
                         {TemperatureUnits::Celsius, "\u00B0C"})

enum class WindSpeedUnits : std::int32_t { Mph = 0, FtSec = 1, MSec = 2, KmHr = 3, Knots = 4 };
Q_ENUM_NS(WindSpeedUnits)
TAVELO_ENUM_DESCRIPTIONS(WindSpeedUnits, {WindSpeedUnits::Mph, "mph"},
                         {WindSpeedUnits::FtSec, "ft/s"}, {WindSpeedUnits::MSec, "m/s"},
                         {WindSpeedUnits::KmHr, "km/h"}, {WindSpeedUnits::Knots, "knots"})

enum class BarometerUnits : std::int32_t { InHg = 0, MmHg = 1, HPa = 2 };
Q_ENUM_NS(BarometerUnits)
TAVELO_ENUM_DESCRIPTIONS(BarometerUnits, {BarometerUnits::InHg, "inHg"},
                         {BarometerUnits::MmHg, "mmHg"}, {BarometerUnits::HPa, "hPa"})

enum class DistanceUnits : std::int32_t { Imperial = 0, Metric = 1 };
Q_ENUM_NS(DistanceUnits)
TAVELO_ENUM_DESCRIPTIONS(DistanceUnits, {DistanceUnits::Imperial, "Imperial"},
                         {DistanceUnits::Metric, "Metric"})

enum class TimeFormatUnits : std::int32_t { TwelveHr = 0, TwentyFourHr = 1 };
Q_ENUM_NS(TimeFormatUnits)
TAVELO_ENUM_DESCRIPTIONS(TimeFormatUnits, {TimeFormatUnits::TwelveHr, "12h"},
                         {TimeFormatUnits::TwentyFourHr, "24h"})

enum class SoilMoistureUnits : std::int32_t { Percent = 0, Index = 1 };
Q_ENUM_NS(SoilMoistureUnits)
TAVELO_ENUM_DESCRIPTIONS(SoilMoistureUnits, {SoilMoistureUnits::Percent, "%"},
                         {SoilMoistureUnits::Index, "index"})

// Declared with the others; no operation uses it.
enum class ThemeSelections : std::int32_t { Dark = 0, Light = 1 };
Q_ENUM_NS(ThemeSelections)
TAVELO_ENUM_DESCRIPTIONS(ThemeSelections, {ThemeSelections::Dark, "Dark"},
                         {ThemeSelections::Light, "Light"})

} // namespace Corvanel::Weather::Models::Implementation
