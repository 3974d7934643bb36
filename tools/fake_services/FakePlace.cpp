// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakePlace.h"

#include "tools/fake_services/FakeCalendar.h"

#include <charconv>
#include <cmath>

namespace Corvanel::Tools {

// Turns two query texts into a checked coordinate pair and adds a UTC offset derived from the
// longitude alone. FromQuery looks up both texts, parses them with ParseNumber and then checks the
// ranges, latitude before longitude. ParseNumber only returns nothing on failure; the error text
// is written by FromQuery.
std::optional<double> FakePlace::ParseNumber(const std::string &text)
{
    double value = 0;
    const char *begin = text.data();
    const char *end = text.data() + text.size();
    // std::from_chars takes a leading minus but no plus, so "+52.5" needs its sign skipped.
    if (begin != end && *begin == '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Trailing text as in "52.5x" leaves ptr short of end, and "inf" or "nan" parse without an
    // error, hence all three tests.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<FakePlace> FakePlace::FromQuery(const FakeQuery &query, const std::string &latitudeKey,
                                              const std::string &longitudeKey, std::string &error)
{
    const auto latitudeText = QueryValue(query, latitudeKey);
    const auto longitudeText = QueryValue(query, longitudeKey);
    if (!latitudeText || !longitudeText) {
        // When both are missing, the latitude key is the one named.
        error = "Parameter '" + (latitudeText ? longitudeKey : latitudeKey) + "' is missing.";
        return std::nullopt;
    }
    const auto latitude = ParseNumber(*latitudeText);
    const auto longitude = ParseNumber(*longitudeText);
    if (!latitude || *latitude < -90.0 || *latitude > 90.0) {
        error = "Latitude must be in range of -90 to 90°.";
        return std::nullopt;
    }
    if (!longitude || *longitude < -180.0 || *longitude > 180.0) {
        error = "Longitude must be in range of -180 to 180°.";
        return std::nullopt;
    }
    return FakePlace{*latitude, *longitude, FakeCalendar::UtcOffsetSeconds(*longitude)};
}

} // namespace Corvanel::Tools
