// SPDX-License-Identifier: MIT
#include "weather/Helpers/ArgumentOutOfRangeException.h"
#include "weather/Helpers/ConversionHelper.h"

#include "CultureScope.h"

#include <gtest/gtest.h>

using Corvanel::Weather::Helpers::ArgumentOutOfRangeException;
using Corvanel::Weather::Helpers::ConversionHelper;
using namespace Corvanel::Weather::Models::Implementation;

namespace {

// Checks unit conversions and the texts made from weather values. Conversions are compared as
// numbers; the formatting tests hand tables of cases to ExpectTexts, which runs each one under an
// English and a German culture, because separators depend on the culture current at the time of
// the call. None is the missing value used throughout: conversions answer it with a default and
// formatters with an empty text. Units outside the enumerations are made with casts, and depending
// on the method they give a neutral result or an exception.
const std::optional<double> None;

// One formatter call with its expected text per culture. The call is stored rather than its
// result, since it has to run again after each change of culture.
struct TextCase
{
    const char *name;
    std::function<QString()> format;
    const char *enUs;
    const char *deDe;
};

// Runs the whole table once per culture, choosing the expected text by the first letter of the
// culture's name.
void ExpectTexts(const std::vector<TextCase> &cases)
{
    for (const char *culture : {"en-US", "de-DE"}) {
        // Lives for one pass of the loop; its destructor puts the previous culture back, also
        // before the next pass sets its own.
        CultureScope scope(QString::fromLatin1(culture));
        for (const auto &c : cases)
            EXPECT_EQ(c.format(), QString::fromUtf8(culture[0] == 'e' ? c.enUs : c.deDe))
                << c.name << " in " << culture;
    }
}

} // namespace

TEST(ConversionHelper, TemperatureConversionsRoundToOneDecimal)
{
    EXPECT_DOUBLE_EQ(ConversionHelper::CelsiusToFahrenheit(100.0), 212.0);
    EXPECT_DOUBLE_EQ(ConversionHelper::CelsiusToFahrenheit(21.6), 70.9); // 70.88
    EXPECT_DOUBLE_EQ(ConversionHelper::FahrenheitToCelsius(212.0), 100.0);
    EXPECT_DOUBLE_EQ(ConversionHelper::FahrenheitToCelsius(33.0), 0.6); // 0.5555...
    // The exact result is -17.777..., which rounds to -17.8.
    EXPECT_DOUBLE_EQ(ConversionHelper::FahrenheitToCelsius(0.0), -17.8);
    EXPECT_DOUBLE_EQ(ConversionHelper::CelsiusToFahrenheit(std::optional<double>(0.0)), 32.0);
    // No value gives the default unchanged, not a converted one.
    EXPECT_DOUBLE_EQ(ConversionHelper::CelsiusToFahrenheit(None), 0.0);
    EXPECT_DOUBLE_EQ(ConversionHelper::CelsiusToFahrenheit(None, 5.0), 5.0);
    EXPECT_DOUBLE_EQ(ConversionHelper::FahrenheitToCelsius(None, -3.0), -3.0);
    // Beyond 1e16 nothing is rounded (and nothing overflows).
    EXPECT_DOUBLE_EQ(ConversionHelper::CelsiusToFahrenheit(1e17), 1e17 * 1.8 + 32.0);
}

// The input is in km/h, as the unchanged 100 for KmHr shows, and results have four decimals. A
// missing or unknown unit gives 0 here, while the length and pressure methods throw for an unknown
// one.
TEST(ConversionHelper, WindSpeed)
{
    const struct {
        std::optional<WindSpeedUnits> unit;
        double expected;
    } cases[] = {
        {WindSpeedUnits::Mph, 62.1371},   {WindSpeedUnits::FtSec, 91.1344},
        {WindSpeedUnits::MSec, 27.7778},  {WindSpeedUnits::KmHr, 100.0},
        {WindSpeedUnits::Knots, 53.9957}, {std::nullopt, 0.0},
        {static_cast<WindSpeedUnits>(9), 0.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ConversionHelper::ConvertWindSpeed(100.0, c.unit), c.expected)
            << (c.unit ? static_cast<int>(*c.unit) : -1);
    EXPECT_DOUBLE_EQ(ConversionHelper::ConvertWindSpeed(None, WindSpeedUnits::KmHr), 0.0);
}

TEST(ConversionHelper, FormatTemperature)
{
    using T = TemperatureUnits;
    // Wraps the arguments into a call for the table. They are captured by copy because the call
    // runs after this lambda has returned.
    const auto f = [](double celsius, std::optional<T> unit, bool includeUnit = false) {
        return [=] { return ConversionHelper::FormatTemperature(celsius, unit, includeUnit); };
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, but 0.5 and -0.5 both give 0.
    // A result that rounds to zero must not keep a minus sign: -17.8 C is -0.04 F, shown as 0°. A
    // missing or unknown unit gives an empty text even when the unit is asked for.
    ExpectTexts({
        {"21.6 C with unit", f(21.6, T::Celsius, true), "22°C", "22°C"},
        {"21.6 C", f(21.6, T::Celsius), "22°", "22°"},
        {"21.6 C in F", f(21.6, T::Fahrenheit, true), "71°F", "71°F"},
        {"0 C in F", f(0.0, T::Fahrenheit), "32°", "32°"},
        {"-17.8 C in F is -0.0", f(-17.8, T::Fahrenheit), "0°", "0°"},
        {"-0.3 C", f(-0.3, T::Celsius), "0°", "0°"},
        {"-0.5 C", f(-0.5, T::Celsius), "0°", "0°"},
        {"+0.5 C", f(0.5, T::Celsius), "0°", "0°"},
        {"1.5 C", f(1.5, T::Celsius), "2°", "2°"},
        {"2.5 C", f(2.5, T::Celsius), "3°", "3°"},
        {"-2.5 C", f(-2.5, T::Celsius), "-3°", "-3°"},
        {"-0.6 C", f(-0.6, T::Celsius), "-1°", "-1°"},
        {"grouped", f(1234.4, T::Celsius), "1,234°", "1.234°"},
        {"no unit", f(21.6, std::nullopt, true), "", ""},
        {"unknown unit", f(21.6, static_cast<T>(5), true), "", ""},
        {"no value", [] { return ConversionHelper::FormatTemperature(None, T::Celsius, true); }, "", ""},
    });
}

TEST(ConversionHelper, FormatLengthAndPressure)
{
    using D = DistanceUnits;
    using B = BarometerUnits;
    const auto length = [](std::optional<double> mm, D unit, bool includeUnit = false) {
        return [=] { return ConversionHelper::FormatLength(mm, unit, includeUnit); };
    };
    const auto pressure = [](std::optional<double> hPa, B unit, bool includeUnit = false) {
        return [=] { return ConversionHelper::FormatPressure(hPa, unit, includeUnit); };
    };
    // Lengths get group separators, pressures don't: 1,234.50 mm but 1013.25 hPa. The two cases
    // with a bad unit show that a missing value is answered first, so they give an empty text
    // instead of throwing.
    ExpectTexts({
        {"25.4 mm in in", length(25.4, D::Imperial, true), "1.00 in", "1,00 in"},
        {"25.4 mm in in, bare", length(25.4, D::Imperial), "1.00", "1,00"},
        {"mm grouped", length(1234.5, D::Metric, true), "1,234.50 mm", "1.234,50 mm"},
        {"mm rounds half away", length(0.125, D::Metric), "0.13", "0,13"},
        {"no length, bad unit", length(None, static_cast<D>(7), true), "", ""},
        {"inHg", pressure(1013.25, B::InHg), "29.92", "29,92"},
        {"inHg with unit", pressure(1013.25, B::InHg, true), "29.92 inHg", "29,92 inHg"},
        {"mmHg", pressure(1013.25, B::MmHg, true), "760.00 mmHg", "760,00 mmHg"},
        {"hPa, no grouping", pressure(1013.25, B::HPa, true), "1013.25 hPa", "1013,25 hPa"},
        {"no pressure, bad unit", pressure(None, static_cast<B>(3), true), "", ""},
    });
}

TEST(ConversionHelper, FormatLengthValue)
{
    // The missing value becomes a present 0.0, not an empty optional.
    EXPECT_EQ(ConversionHelper::FormatLengthValue(None, DistanceUnits::Metric), 0.0);
    // This method returns the bare product, without the two-decimal rounding of the text form.
    EXPECT_DOUBLE_EQ(*ConversionHelper::FormatLengthValue(25.4, DistanceUnits::Imperial), 25.4 * 0.0393701);
    EXPECT_EQ(ConversionHelper::FormatLengthValue(12.345, DistanceUnits::Metric), 12.345);
}

TEST(ConversionHelper, UnknownDistanceOrBarometerUnitFails)
{
    // Makes the call and expects this one exception type with its message, parameter name and
    // rejected value. The line after the call is reached only if nothing was thrown.
    const auto expectError = [](const std::function<void()> &call, const char *message, int value) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const ArgumentOutOfRangeException &e) {
            EXPECT_STREQ(e.what(), message);
            EXPECT_EQ(e.ParamName(), "unit");
            EXPECT_EQ(e.ActualValue(), value);
        }
    };
    // A real value has to be passed: without one the method returns before it looks at the unit.
    expectError([] { ConversionHelper::FormatPressure(1013.25, static_cast<BarometerUnits>(3)); },
                "Invalid barometer unit.", 3);
    expectError([] { ConversionHelper::FormatLength(1.0, static_cast<DistanceUnits>(2), true); },
                "Invalid distance unit.", 2);
    expectError([] { ConversionHelper::FormatLengthValue(1.0, static_cast<DistanceUnits>(-1)); },
                "Invalid distance unit.", -1);
}
