// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Emsc {
struct EmscEventResponse;
}

// The rules of the EMSC mapping that stand on their own.
namespace Corvanel::Weather::Models::Implementation::WeatherAlerts::EmscMapping {

// Bands on the magnitude as received (3.95 is "Minor" although it reads "4.0"): none "Unknown",
// below 4 "Minor", below 5 "Moderate", below 6 "Severe", else "Extreme".
QString MapMagnitudeToSeverity(std::optional<double> magnitude);

// "Magnitude 4.5 earthquake - NORTHERN ITALY" and "Magnitude 4.5 mb earthquake at depth 10.0 km in
// NORTHERN ITALY.", numbers with one decimal in the current culture; an absent value leaves its
// place empty and the words around it stay.
QString Headline(const Services::WeatherAlert::Emsc::EmscEventResponse &event);
QString Description(const Services::WeatherAlert::Emsc::EmscEventResponse &event);

} // namespace Corvanel::Weather::Models::Implementation::WeatherAlerts::EmscMapping
