// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CoordinateText.h"

#include "tests/weather/CultureScope.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using Corvanel::Weather::Models::Implementation::WeatherAlerts::ParseCoordinate;

namespace {

// Feeds a table of texts to ParseCoordinate under several cultures and expects the same result
// each time. Blanks around a number, a sign and an exponent are accepted; anything else gives
// nullopt, not zero, so bad text cannot pass for a place on the equator.
struct Case
{
    QString text;
    std::optional<double> expected;
};

const std::vector<Case> &Cases()
{
    // Built on the first call and then shared by all the culture rounds.
    static const std::vector<Case> cases{
        {QStringLiteral("45.5"), 45.5},
        {QStringLiteral(" -73.6 "), -73.6},
        {QStringLiteral("\t+13.40\r\n"), 13.40},
        {QStringLiteral("1e1"), 10.0},
        {QStringLiteral("-2.5E-1"), -0.25},
        {QStringLiteral("95"), 95.0}, // no range check
        {QStringLiteral(".5"), 0.5},
        {QStringLiteral("45,42"), std::nullopt},  // no decimal comma, no group separator
        {QStringLiteral("1,045.5"), std::nullopt},
        {QStringLiteral("NaN"), std::nullopt},
        {QStringLiteral("-Infinity"), std::nullopt},
        {QStringLiteral("inf"), std::nullopt},
        {QStringLiteral("1e400"), std::nullopt}, // beyond double: not finite
        {QStringLiteral("+-5"), std::nullopt},
        {QStringLiteral("0x10"), std::nullopt},
        {QStringLiteral("4 5"), std::nullopt},
        {QStringLiteral("45.5abc"), std::nullopt},
        {QStringLiteral("\u0665"), std::nullopt}, // a digit, but not an ASCII one
        {QStringLiteral("Berlin"), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QString(), std::nullopt},
    };
    return cases;
}

TEST(CoordinateText, ReadsTheSameUnderEveryCulture)
{
    // German and French write a decimal comma. A parser that followed the culture would accept
    // "45,42" there and could misread "45.5".
    for (const char *culture : {"en-US", "de-DE", "fr-FR"}) {
        const CultureScope scope(QString::fromLatin1(culture));
        for (const auto &c : Cases()) {
            SCOPED_TRACE(std::string(culture) + " \"" + c.text.toStdString() + "\"");
            // Compares exactly, with no tolerance. Two empty optionals are equal, while an empty
            // one differs from any number, 0.0 included.
            EXPECT_EQ(ParseCoordinate(c.text), c.expected);
        }
    }
}

} // namespace
